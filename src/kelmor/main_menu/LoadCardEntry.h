#pragma once

#include <string>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/localization/LocTextHelper.h"
#include "orvex/save_system/SaveSlotCache.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelmor {

class PlayerData;

/// One card of the load window: a save's day, money and time, or an empty slot.
class LoadCardEntry : public Engine::Component {
public:
    using Action = Engine::Callback<LoadCardEntry&>;

    static void Describe(Engine::Type<LoadCardEntry>& type);

    void SetEntry(int slotNumber, Orvex::SaveSlotData entry, Action onClick, Action onDelete);

    const Orvex::SaveSlotData& GetSaveSlotData() const { return saveSlotData; }
    /// None when the slot holds no playthrough.
    const PlayerData* GetPlayerData() const;

protected:
    void OnCreated() override;

private:
    void ShowSave(const PlayerData& playerData);
    void ShowEmptySlot();
    void OnClick() { onClickAction(*this); }
    void OnDeleteSave() { onDeleteAction(*this); }

    Engine::Ref<Engine::Text> slotNumberText;
    Engine::Ref<Engine::Text> dayText;
    Engine::Ref<Engine::Text> savingText;
    Engine::Ref<Engine::Text> saveDateText;
    Engine::Ref<Engine::Text> saveTimeText;
    Engine::Ref<Engine::Object> morningIndicator;
    Engine::Ref<Engine::Object> eveningIndicator;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Button> deleteButton;
    bool showDeleteButton = true;
    Orvex::LocTextHelper dayTextHelper{"UI/Day Value"};
    std::string dateFormat = "dd/MM/yyyy";
    std::string timeFormat = "HH:mm";
    Engine::WiredEvent onCardHaveDataEvent;
    /// It is for this to hide the date, the time and the indicators.
    Engine::WiredEvent onCardEmptyEvent;

    Orvex::SaveSlotData saveSlotData;
    Action onClickAction;
    Action onDeleteAction;
};

}  // namespace Kelmor
