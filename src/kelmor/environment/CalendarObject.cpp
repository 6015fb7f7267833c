/*
 * Writes the story's current day onto the wall calendar and offers that same day as evidence for
 * an inspection. Both paths start from the day number in playerDataSO and go through
 * GameConfigurationSO. Two channels and a change of language repaint the text, while a channel of
 * its own refreshes the evidence.
 */
#include "kelmor/environment/CalendarObject.h"

#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/offense/inspection/OffenseHolder.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(CalendarObject);

void CalendarObject::Describe(Engine::Type<CalendarObject>& type) {
    type.Required("playerDataSO", &CalendarObject::playerDataSO)
        .Required("initializeChannel", &CalendarObject::initializeChannel)
        .Required("updateChannel", &CalendarObject::updateChannel)
        .Required("setOffenseHolderChannel", &CalendarObject::setOffenseHolderChannel)
        .Required("yearText", &CalendarObject::yearText)
        .Required("monthText", &CalendarObject::monthText)
        .Required("dayText", &CalendarObject::dayText)
        .Required("offenseHolder", &CalendarObject::offenseHolder);
}

void CalendarObject::OnCreated() {
    initializeChannel->RegisterListener({this, &CalendarObject::UpdateCalender});
    updateChannel->RegisterListener({this, &CalendarObject::UpdateCalender});
    setOffenseHolderChannel->RegisterListener({this, &CalendarObject::SetOffenseHolder});
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &CalendarObject::UpdateCalender});
}

void CalendarObject::UpdateCalender() {
    const auto date = GameConfigurationSO::GetDate(playerDataSO->Day());
    // The upper-case month serves as both key and fallback: "March" looks up "UI/MARCH", and if
    // that has no translation the calendar shows "MARCH".
    const std::string month = Engine::Utf8::ToUpper(date.month);
    const std::string& translated = Engine::Service<Engine::Localization>().Translate("UI/" + month);
    yearText->SetText(std::to_string(date.year));
    monthText->SetText(translated.empty() ? month : translated);
    dayText->SetText(std::to_string(date.day));
}

void CalendarObject::SetOffenseHolder() {
    const Engine::DateTime today = GameConfigurationSO::GetDateTime(playerDataSO->Day());
    // The date goes in as text made by DocumentDataContainer, not as the words painted on the
    // calendar, so the language on show does not affect it.
    offenseHolder->SetDocumentData({DocumentDataType::CalendarDate, DocumentDataContainer::DateText(today)});
    offenseHolder->SetActiveOffenseBehavior(playerDataSO->HasUnlockCitizenDocument());
    // Has to stay last, since it corrects the state that the call before it leaves behind.
    offenseHolder->TrySetActiveHolder();  // That lit it up, though no mode is on.
}

}  // namespace Kelmor
