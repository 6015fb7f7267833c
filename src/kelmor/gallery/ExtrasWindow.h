#pragma once

#include <vector>

#include "kelmor/ui/window/BaseWindow.h"
#include "orvex/utility/condition/VariableBranch.h"

namespace Engine {
class CanvasGroup;
}

namespace Orvex {
class SceneLoadRequestEventChannelSO;
}

namespace Kelmor {

class CreditsDataSO;
class GalleryWindow;

/// A small menu that leads to the gallery's cutscenes, to its flyers and to the credits.
class ExtrasWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<ExtrasWindow>& type);

    using BaseWindow::OpenWindow;
    void OpenWindow() { OpenWindow(nullptr, nullptr, /*useTransition=*/true); }

    /// The menu takes no input until the credits have gone again.
    void OpenCredits();
    /// Of the first branch whose conditions hold, or none.
    CreditsDataSO* GetCreditsSO() const;

protected:
    void OnInitialize() override;

private:
    Engine::Ref<Engine::Button> cutsceneButton;
    Engine::Ref<Engine::Button> pamphletButton;
    Engine::Ref<Engine::Button> creditsButton;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<GalleryWindow> galleryWindow;
    Engine::Ref<Orvex::SceneLoadRequestEventChannelSO> cutsceneLoadRequestChannel;
    std::vector<Orvex::VariableBranch<Engine::Ref<CreditsDataSO>>> creditsList;
};

}  // namespace Kelmor
