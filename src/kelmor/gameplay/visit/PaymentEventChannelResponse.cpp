/*
 * Lets wired events fire on a channel's raise only when the current car and some extra conditions
 * fit. While enabled, the component keeps its responders registered on their own channels and
 * itself on initializeChannel. A raise of that channel hands each responder the GameManager, from
 * which it fetches the current payment record at every later raise. Raises that arrive before then
 * are ignored.
 */
#include "kelmor/gameplay/visit/PaymentEventChannelResponse.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/boss_note/NoteRule.h"
#include "kelmor/gameplay/GameManager.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

using Responder = PaymentEventChannelResponse::Responder;

void Responder::Describe(Engine::Type<Responder>& type) {
    type.Field("eventChannelSO", &Responder::eventChannelSO)
        .Field("checkingRules", &Responder::checkingRules)
        .Field("variableExtraConditions", &Responder::variableExtraConditions)
        .Field("onRespondEvent", &Responder::onRespondEvent);
}

void Responder::RegisterListener() {
    // A responder without a channel is simply left out.
    if (eventChannelSO) eventChannelSO->RegisterListener({this, &Responder::OnEventInvoked});
}

void Responder::RemoveListener() {
    if (eventChannelSO) eventChannelSO->RemoveListener({this, &Responder::OnEventInvoked});
}

void Responder::SetGameManager(GameManager& manager) {
    gameManager = &manager;
}

void Responder::OnEventInvoked() const {
    // The checks run from left to right, so the record is fetched only once a manager is known,
    // and the extra conditions are read only for a car that matches.
    if (gameManager && CheckRules(gameManager->GetCurrentPaymentData().get()) && CheckExtraConditions()) {
        InvokeRespondEvent();
    }
}

bool Responder::CheckRules(const PaymentData* paymentData) const {
    // No current car means no match. With a car, an empty rule list matches, since all_of is true
    // for an empty range.
    return paymentData &&
           std::ranges::all_of(checkingRules, [&](const auto& rule) { return rule->IsMatch(*paymentData); });
}

bool Responder::CheckExtraConditions() const {
    return Orvex::VariableChecker::IsAllConditionMatch(variableExtraConditions);
}

ENGINE_REGISTER(PaymentEventChannelResponse);

void PaymentEventChannelResponse::Describe(Engine::Type<PaymentEventChannelResponse>& type) {
    type.Required("initializeChannel", &PaymentEventChannelResponse::initializeChannel)
        .Field("eventResponder", &PaymentEventChannelResponse::eventResponder)
        .Action("Initialize", &PaymentEventChannelResponse::Initialize)
        .Action("ReInitialize", &PaymentEventChannelResponse::ReInitialize);
}

void PaymentEventChannelResponse::Initialize() {
    for (Responder& responder : eventResponder) responder.SetGameManager(GameManager::Instance());
}

void PaymentEventChannelResponse::ReInitialize() {
    // A disabled object has no listeners to renew; OnEnabled will register them.
    if (!GetObject().IsActive()) return;
    // Removing first avoids a double registration. The responders keep their GameManager, so no
    // new Initialize is needed.
    RemoveListener();
    RegisterListener();
}

void PaymentEventChannelResponse::RegisterListener() {
    for (Responder& responder : eventResponder) responder.RegisterListener();
    // This channel is declared as required, hence no null test like the one for a responder's
    // channel.
    initializeChannel->RegisterListener({this, &PaymentEventChannelResponse::Initialize});
}

void PaymentEventChannelResponse::RemoveListener() {
    initializeChannel->RemoveListener({this, &PaymentEventChannelResponse::Initialize});
    for (Responder& responder : eventResponder) responder.RemoveListener();
}

}  // namespace Kelmor
