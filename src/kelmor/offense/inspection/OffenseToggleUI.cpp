/*
 * Controls when the offence mode button can be seen and passes its clicks on. Initialize hides the
 * button, and newly unlocked guide pages or a day that brings new guides show it again if they
 * unlock fines. A click raises a channel; the class keeps no mode state of its own.
 */
#include "kelmor/offense/inspection/OffenseToggleUI.h"

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/day/DayEventChannelSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/guide/GuideEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(OffenseToggleUI);

void OffenseToggleUI::Describe(Engine::Type<OffenseToggleUI>& type) {
    type.Required("offenseButton", &OffenseToggleUI::offenseButton)
        .Required("toggleSetActiveOffenseChannel", &OffenseToggleUI::toggleSetActiveOffenseChannel)
        .Required("onGameManagerInitializeChannel", &OffenseToggleUI::onGameManagerInitializeChannel)
        .Required("onUnlockNewGuidePageChannel", &OffenseToggleUI::onUnlockNewGuidePageChannel)
        .Required("onDayPrepareChannel", &OffenseToggleUI::onDayPrepareChannel)
        .Action("SetActiveToggle", &OffenseToggleUI::SetActiveToggle)
        .Action("ToggleOffenseState", &OffenseToggleUI::ToggleOffenseState);
}

void OffenseToggleUI::SetActiveToggle(bool isActive) {
    offenseButton->GetObject().SetActive(isActive);
}

void OffenseToggleUI::TryToSetActiveToggle(const GuideList& guideList) {
    if (GameConfigurationSO::HasUnlockFines(guideList)) SetActiveToggle(true);
}

void OffenseToggleUI::ToggleOffenseState() {
    // Only a request: nothing here tells whether the mode did change, so the button must not be
    // taken as a sign of it.
    toggleSetActiveOffenseChannel->RaiseEvent();
}

void OffenseToggleUI::OnCreated() {
    offenseButton->onClick.AddListener({this, &OffenseToggleUI::OffenseButtonOnClick});
    // Hiding comes from this event, so it has to arrive before the guide and day events; arriving
    // after them, it would hide a button they had just shown.
    onGameManagerInitializeChannel->RegisterListener({this, &OffenseToggleUI::Initialize});
    onUnlockNewGuidePageChannel->RegisterListener({this, &OffenseToggleUI::TryToSetActiveToggle});
    onDayPrepareChannel->RegisterListener({this, &OffenseToggleUI::OnDayPrepare});
}

// Mirrors OnCreated, the button's click included; a listener added there has to be removed here.
void OffenseToggleUI::OnDestroyed() {
    offenseButton->onClick.RemoveListener({this, &OffenseToggleUI::OffenseButtonOnClick});
    onGameManagerInitializeChannel->RemoveListener({this, &OffenseToggleUI::Initialize});
    onUnlockNewGuidePageChannel->RemoveListener({this, &OffenseToggleUI::TryToSetActiveToggle});
    onDayPrepareChannel->RemoveListener({this, &OffenseToggleUI::OnDayPrepare});
}

void OffenseToggleUI::OnDayPrepare(DaySO* daySO) {
    // The day's guide list counts only if unlockGuide is set; a filled list without the flag does
    // nothing.
    if (daySO->unlockGuide) TryToSetActiveToggle(daySO->newUnlockedGuides);
}

void OffenseToggleUI::OffenseButtonOnClick() {
    ToggleOffenseState();
    // Otherwise the button would stay the selected control after the click.
    offenseButton->Deselect();
}

}  // namespace Kelmor
