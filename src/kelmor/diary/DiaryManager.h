#pragma once

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
class GameSceneDataSO;
class SceneDataEventChannelSO;
class SceneLoadRequestEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class DecorationWindow;
class DiaryPageUI;
class DiaryPanel;
class DiarySO;
class PlayerDataSO;

/// Runs the diary at the end of a day. The new pages write themselves; then one button finishes the writing, offers a
/// blank page for stickers, and at last stores that page and closes the scene.
class DiaryManager : public Engine::Component {
public:
    static void Describe(Engine::Type<DiaryManager>& type);

protected:
    void OnCreated() override;

private:
    void OnSceneReady(const Engine::Ref<Orvex::GameSceneDataSO>& gameScene);
    void CloseDiary();
    void ShowOptionDecorateButton();
    void OpenDecorateMode();
    void UpdateStateButtonDecorate();
    void SaveNewDecorationDiary();
    void StorePage(DiaryPageUI& page);

    Engine::Ref<PlayerDataSO> playerDataSO;
    Engine::Ref<Engine::Button> continueButton, decorateButton;
    Engine::Ref<Engine::Text> continueButtonText;
    Orvex::LocTextHelper continueTextHelper{"UI/Continue"};
    Orvex::LocTextHelper nextDayTextHelper{"UI/Next Day"};
    Engine::Ref<DiarySO> decorateDiarySO;
    Engine::Ref<DecorationWindow> decorationWindow;
    Engine::Ref<DiaryPanel> diaryPanel;
    bool animateNewDiary = true;
    Engine::Ref<Orvex::SceneDataEventChannelSO> sceneReadyChannel;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> unloadDiaryChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> onSaveNewDecorationChannel;
    Engine::WiredEvent onShowOptionDecorationEvent;
    /// For trying stickers out: fills the tray as if the save were at that day.
    bool overrideDay = false;
    int overrideDayValue = 0;

    Engine::Ref<DiarySO> currentDiary;
    bool hasShownDecorateOption = false;
};

}  // namespace Kelmor
