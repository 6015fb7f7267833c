/*
 * Declares a profile card that keeps saves and callbacks but leaves every decision to its owner.
 * The owner sets the callbacks and the entry, and is then called with the card whenever something
 * is clicked, toggled or chosen.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/localization/LocTextHelper.h"
#include "orvex/save_system/SaveSlotCache.h"

namespace Engine {
// These types are only named inside Ref here, so the full headers are left to the .cpp, which
// calls their methods.
class Button;
class Text;
}  // namespace Engine

namespace Kelmor {

class ToggleButton;

/// A card for a whole profile: its latest save, with a toggle for the older ones.
class LoadCardHolder : public Engine::Component {
public:
    using Action = Engine::Callback<LoadCardHolder&>;

    static void Describe(Engine::Type<LoadCardHolder>& type);

    // Replaces all three at once, so changing one means passing the other two again.
    void SetCallback(Action onClick, Action onDelete, Action onToggleClick);
    // The other saves may come in any order, and the index counts from 0. The chosen save is left
    // as it was, so CurrentSaveSlotData belongs to this profile only after the next
    // OnClickLoadEntry.
    void SetEntry(Orvex::SaveSlotData latest, const std::vector<Orvex::SaveSlotData>& others, int profileIndex);
    void SetPreviousSaveToggle(bool isOn);
    /// Chooses one of the profile's saves.
    void OnClickLoadEntry(Orvex::SaveSlotData data);

    int Index() const { return index; }
    const Orvex::SaveSlotData& LatestSaveSlotData() const { return latestSaveSlotData; }
    const Orvex::SaveSlotData& CurrentSaveSlotData() const { return currentSaveSlotData; }
    /// Newest first.
    const std::vector<Orvex::SaveSlotData>& OtherSaveDataList() const { return otherSaveDataList; }
    // Lets the click callback tell the latest save from an older one.
    bool IsCurrentIsLatest() const { return currentSaveSlotData == latestSaveSlotData; }

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::Button> deleteButton;
    Engine::Ref<Engine::Text> saveSlotText;
    Engine::Ref<Engine::Text> saveDateText;
    Engine::Ref<Engine::Text> saveTimeText;
    std::string dateFormat = "dd/MM/yyyy";
    std::string timeFormat = "HH:mm";
    Orvex::LocTextHelper emptyTextHelper{"UI/Empty"};
    Engine::Ref<ToggleButton> previousSaveToggleButton;
    // SetEntry runs exactly one of these two events, once the texts are in place.
    Engine::WiredEvent onEntryEmptyEvent;
    Engine::WiredEvent onEntryHaveDataEvent;

    Action onToggleClickAction;
    Action onClickAction;
    Action onClickDelete;
    Orvex::SaveSlotData latestSaveSlotData;
    // The last save given to OnClickLoadEntry, holding default data until then.
    Orvex::SaveSlotData currentSaveSlotData;
    std::vector<Orvex::SaveSlotData> otherSaveDataList;
    int index = 0;
};

}  // namespace Kelmor
