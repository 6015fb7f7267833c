#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Orvex {
class BaseEventChannelSO;
class GameSceneDataSO;
class SceneDataEventChannelSO;
class SceneLoadRequestEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class DecorationWindow;
class DiaryPanel;
class DiarySO;
class GlobalProgressSO;

/// Runs the free sticker book of the extras, which outlasts every playthrough. Each closing of the tray stores the
/// book, and leaving writes it to its file.
class DiarySandboxManager : public Engine::Component {
public:
    static void Describe(Engine::Type<DiarySandboxManager>& type);
    /// While it holds, stickers that were put down on earlier visits can be moved again.
    static bool IsSandboxMode();

    /// Sends the stickers of the open spread back to the tray. The pages stay.
    void RemoveCurrentPage();

protected:
    void OnCreated() override;

private:
    void OnSceneReady();
    void OpenDecorateMode();
    void OnTrayClosed();
    void AddNewPages();
    void SaveNewDecorationDiary();
    void CloseDiary();
    Engine::Task SaveDiaryAsync();
    Engine::Routine WriteBook(Engine::TaskSource written);

    int maxDiaryPages = 50;
    Engine::Ref<GlobalProgressSO> globalProgressSO;
    Engine::Ref<Orvex::GameSceneDataSO> mainMenuScene;
    Engine::Ref<DiaryPanel> diaryPanel;
    Engine::Ref<Engine::Button> mainMenuButton, decorateButton;
    Engine::Ref<DiarySO> decorateDiarySO;
    Engine::Ref<DecorationWindow> decorationWindow;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> loadSceneChannel;
    Engine::Ref<Orvex::SceneDataEventChannelSO> sceneReadyChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> onSaveNewDecorationChannel;

    bool needSaveOnExit = false;
    bool isLeaving = false;
};

}  // namespace Kelmor
