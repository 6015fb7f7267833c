/*
 * Shows a profile's latest save, keeps its other saves in order, and passes deleting, toggling and
 * choosing on to three callbacks. Each callback gets the holder alone and reads what it needs from
 * its getters. SetCallback therefore has to run before the first click, and SetEntry before the
 * getters tell anything of the profile.
 */
#include "kelmor/main_menu/LoadCardHolder.h"

#include <fmt/format.h>

#include "engine/localization/DatePattern.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/ui/button/ToggleButton.h"

namespace Kelmor {

using Orvex::SaveSlotData;

ENGINE_REGISTER(LoadCardHolder);

void LoadCardHolder::Describe(Engine::Type<LoadCardHolder>& type) {
    using Self = LoadCardHolder;
    type.Required("deleteButton", &Self::deleteButton)
        .Required("saveSlotText", &Self::saveSlotText)
        .Required("saveDateText", &Self::saveDateText)
        .Required("saveTimeText", &Self::saveTimeText)
        .Field("dateFormat", &Self::dateFormat)
        .Field("timeFormat", &Self::timeFormat)
        .Field("emptyTextHelper", &Self::emptyTextHelper)
        .Required("previousSaveToggleButton", &Self::previousSaveToggleButton)
        .Field("onEntryEmptyEvent", &Self::onEntryEmptyEvent)
        .Field("onEntryHaveDataEvent", &Self::onEntryHaveDataEvent);
}

void LoadCardHolder::OnCreated() {
    // The lambda looks up onClickDelete when clicked and not now, so SetCallback may come after
    // this or replace the callbacks later.
    deleteButton->onClick.AddListener({this, [this] { onClickDelete(*this); }});
    // The toggle's new value is dropped here; the callback learns only which holder was toggled.
    previousSaveToggleButton->OnValueChanged.Add({this, [this](bool) { onToggleClickAction(*this); }});
}

void LoadCardHolder::SetCallback(Action onClick, Action onDelete, Action onToggleClick) {
    onClickAction = std::move(onClick);
    onClickDelete = std::move(onDelete);
    onToggleClickAction = std::move(onToggleClick);
}

void LoadCardHolder::SetEntry(SaveSlotData latest, const std::vector<SaveSlotData>& others, int profileIndex) {
    latestSaveSlotData = std::move(latest);
    otherSaveDataList = Orvex::SavesNewestFirst(others);
    index = profileIndex;
    // Profile 0 is shown as "1.".
    saveSlotText->SetText(fmt::format("{}.", index + 1));

    // Read from the field, as latest has been moved from. Without a save the date text holds the
    // empty label, the time is blank and the empty event runs.
    const auto save = latestSaveSlotData.saveData;
    saveDateText->SetText(save ? Engine::DatePattern::Format(save->GetSaveTime(), dateFormat) : emptyTextHelper.Text());
    saveTimeText->SetText(save ? Engine::DatePattern::Format(save->GetSaveTime(), timeFormat) : "");
    (save ? onEntryHaveDataEvent : onEntryEmptyEvent).Invoke();
}

void LoadCardHolder::SetPreviousSaveToggle(bool isOn) {
    previousSaveToggleButton->SetIsToggled(isOn, false);
}

void LoadCardHolder::OnClickLoadEntry(SaveSlotData data) {
    // The choice is stored before the callback, which reads it through CurrentSaveSlotData or
    // IsCurrentIsLatest.
    currentSaveSlotData = std::move(data);
    onClickAction(*this);
}

}  // namespace Kelmor
