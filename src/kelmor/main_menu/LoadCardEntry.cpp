/*
 * Fills one card from a save slot and hands clicks back to the owner along with the card itself.
 * SetEntry stores the slot and the two callbacks, then GetPlayerData decides between the look of a
 * save and that of an empty slot. A card can be filled again at any time, so each look has to undo
 * what the other left.
 */
#include "kelmor/main_menu/LoadCardEntry.h"

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/gameplay/player/PlayerData.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

ENGINE_REGISTER(LoadCardEntry);

void LoadCardEntry::Describe(Engine::Type<LoadCardEntry>& type) {
    using Self = LoadCardEntry;
    type.Required("slotNumberText", &Self::slotNumberText)
        .Required("dayText", &Self::dayText)
        .Required("savingText", &Self::savingText)
        .Required("saveDateText", &Self::saveDateText)
        .Required("saveTimeText", &Self::saveTimeText)
        .Required("morningIndicator", &Self::morningIndicator)
        .Required("eveningIndicator", &Self::eveningIndicator)
        .Required("button", &Self::button)
        .Required("deleteButton", &Self::deleteButton)
        .Field("showDeleteButton", &Self::showDeleteButton)
        .Field("dayTextHelper", &Self::dayTextHelper)
        .Field("dateFormat", &Self::dateFormat)
        .Field("timeFormat", &Self::timeFormat)
        .Field("onCardHaveDataEvent", &Self::onCardHaveDataEvent)
        .Field("onCardEmptyEvent", &Self::onCardEmptyEvent);
}

// Hooked up once per card. The handlers call whatever actions SetEntry stored last, so refilling a
// card adds no second listener.
void LoadCardEntry::OnCreated() {
    button->onClick.AddListener({this, &LoadCardEntry::OnClick});
    deleteButton->onClick.AddListener({this, &LoadCardEntry::OnDeleteSave});
}

void LoadCardEntry::SetEntry(int slotNumber, Orvex::SaveSlotData entry, Action onClick, Action onDelete) {
    // Stored before the choice below, because GetPlayerData reads this field. The slot number is
    // shown as given, so a caller that counts from 0 adds one, as LoadWindow does.
    saveSlotData = std::move(entry);
    onClickAction = std::move(onClick);
    onDeleteAction = std::move(onDelete);
    slotNumberText->SetText(std::to_string(slotNumber));
    if (const PlayerData* playerData = GetPlayerData()) {
        ShowSave(*playerData);
    } else {
        ShowEmptySlot();
    }
}

const PlayerData* LoadCardEntry::GetPlayerData() const {
    // The cast gives null both for a slot without a save and for a save of another type, so either
    // one shows as an empty slot.
    return dynamic_cast<const PlayerData*>(saveSlotData.saveData.get());
}

void LoadCardEntry::ShowSave(const PlayerData& playerData) {
    // With a text of "Day {VALUE}" and day 12, the card reads "Day 12".
    dayText->SetText(Orvex::TextUtils::Replace(dayTextHelper.Text(), "{VALUE}", std::to_string(playerData.day)));
    savingText->SetText("Rb " + Engine::NumberText::General(playerData.GetSavingMoney()));
    // One flag drives both indicators, so exactly one is on. Any save location other than StartDay
    // shows as evening.
    const bool isMorning = playerData.saveLocation == PlayerData::SaveLocation::StartDay;
    morningIndicator->SetActive(isMorning);
    eveningIndicator->SetActive(!isMorning);
    saveDateText->SetText(playerData.GetStringSaveData(dateFormat));
    saveTimeText->SetText(playerData.GetStringSaveData(timeFormat));
    onCardHaveDataEvent.Invoke();
    // Set after the event, so showDeleteButton has the last word over anything the wired reactions
    // did to the button.
    deleteButton->GetObject().SetActive(showDeleteButton);
}

void LoadCardEntry::ShowEmptySlot() {
    dayText->SetText("");
    savingText->SetText("-");
    onCardEmptyEvent.Invoke();
    deleteButton->GetObject().SetActive(false);
}

}  // namespace Kelmor
