/*
 * Drives a weight display and keeps the matching evidence in an offense holder. Channel events for
 * a car entering, passing or turning back start a delay chosen by the car's seat height, after
 * which the display counts to the car's weight or back to zero. A new activity clears the evidence
 * as well. The game manager is fetched on its own initialize event, and the current visit is read
 * through it.
 */
#include "kelmor/environment/WeightScale.h"

#include <algorithm>

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/offense/data/WeightOffenseData.h"
#include "kelmor/offense/inspection/OffenseHolder.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

ENGINE_REGISTER(WeightScale);

void WeightScale::Describe(Engine::Type<WeightScale>& type) {
    type.Required("offenseHolder", &WeightScale::offenseHolder)
        .Required("weightText", &WeightScale::weightText)
        .Field("showUnit", &WeightScale::showUnit)
        .Field("weightUnit", &WeightScale::weightUnit)
        .Field("showWhenZero", &WeightScale::showWhenZero)
        .Field("animationEase", &WeightScale::animationEase)
        .Field("animationDurationPerTypeList", &WeightScale::animationDurationPerTypeList)
        .Field("delayEnterPerTypeList", &WeightScale::delayEnterPerTypeList)
        .Field("delaySuccessPerTypeList", &WeightScale::delaySuccessPerTypeList)
        .Field("delayRejectPerTypeList", &WeightScale::delayRejectPerTypeList)
        .Required("onGameManagerInitializeChannel", &WeightScale::onGameManagerInitializeChannel)
        .Required("onStartActivityChannel", &WeightScale::onStartActivityChannel)
        .Required("onCarEnterChannel", &WeightScale::onCarEnterChannel)
        .Required("onOpenGateChannel", &WeightScale::onOpenGateChannel)
        .Required("onCarStartTurnAroundChannel", &WeightScale::onCarStartTurnAroundChannel);
}

void WeightScale::OnCreated() {
    onGameManagerInitializeChannel->RegisterListener({this, &WeightScale::Initialize});
    onStartActivityChannel->RegisterListener({this, &WeightScale::ResetWeight});
    onCarEnterChannel->RegisterListener({this, &WeightScale::OnCarEnter});
    onOpenGateChannel->RegisterListener({this, &WeightScale::OnCarSuccess});
    onCarStartTurnAroundChannel->RegisterListener({this, &WeightScale::OnCarReject});
}

void WeightScale::Initialize() {
    // SetCurrentCarWeight uses this without a check, so it has to be set before a car's weight is
    // shown.
    gameManager = GameManager::FindInstance();
    AnimateToZero();
}

void WeightScale::ResetWeight() {
    offenseHolder->SetOffenseSO(nullptr, "Default");
    offenseHolder->SetDocumentData({DocumentDataType::TravelWeight, ""});
    AnimateToZero();
}

void WeightScale::SetCurrentCarWeight() {
    const std::shared_ptr<PaymentData> visit = gameManager->GetCurrentPaymentData();
    const float weight = visit->GetWeight();
    AnimateWeight(weight);

    // A visit without a weight offense sets a null offense, which replaces the one left by the car
    // before.
    const auto offense = visit->GetOffense<WeightOffenseData>();
    offenseHolder->SetOffenseSO(offense ? offense->GetOffenseSO() : nullptr, "Default");
    // The evidence gets the full weight at once, while the display is still counting.
    offenseHolder->SetDocumentData({DocumentDataType::TravelWeight, DocumentDataContainer::WeightText(weight)});
}

void WeightScale::AnimateWeight(float targetWeight) {
    Engine::Tweens::Value(currentWeight, targetWeight, GetDuration(), {this, &WeightScale::SetWeight})
        .SetEase(animationEase);
    // Set to the target straight away, so the next count starts from this figure and not from what
    // the tween has shown so far.
    currentWeight = targetWeight;
}

void WeightScale::SetWeight(float weight) {
    // A zero can be left blank while the unit stays: the text is then " KG", trimmed to "KG".
    // Without the unit, "1200 " is trimmed to "1200".
    const std::string number = weight != 0 || showWhenZero ? Engine::NumberText::Fixed(weight, 0) : "";
    const std::string text = number + " " + (showUnit ? weightUnit : "");
    weightText->SetText(std::string(Engine::Utf8::Trim(text)));
}

void WeightScale::After(const Times& delays, Engine::Callback<> callback) {
    // On an inactive object no routine is started and the callback is dropped, not run late.
    if (GetObject().IsActive()) StartRoutine(Orvex::Utils::WaitRoutine(GetDelay(delays), std::move(callback)));
}

float WeightScale::GetDelay(const Times& times) const {
    // The display may be reset before Initialize has run, so a missing manager is allowed for
    // here.
    const PaymentData* visit = gameManager ? gameManager->GetCurrentPaymentData().get() : nullptr;
    // With no visit, or a visit without a car, the times for a low driver are used.
    const DialogBallonType seat = visit && visit->carSO ? visit->carSO->dialogBallonType : DialogBallonType::LowDriver;
    // The first entry for a seat counts; later duplicates are ignored.
    const auto match = std::ranges::find(times, seat, &Times::value_type::key);
    return match != times.end() ? match->value : 0;
}

}  // namespace Kelmor
