#pragma once

#include <vector>

#include "kelmor/cashier/CashUIAnimationParameters.h"
#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class LayoutGroup;
class SizeFitter;
}  // namespace Engine

namespace Kelmor {

class BaseDecorationEntry;
class DecorationDropArea;
class DecorationEntry;
class DiaryDecorationSO;
class ToggleButton;
class TweenAnimation;

/// The sticker tray. It offers each unlocked kind that the book does not hold yet, and keeps out of the way of a
/// sticker that is carried out of it.
class DecorationWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<DecorationWindow>& type);
    /// The tray of the loaded scene, or none.
    static DecorationWindow* Instance();

    using BaseWindow::OpenWindow;
    void OpenWindow(Engine::Callback<> onClosed) { OpenWindow(std::move(onClosed), nullptr, true); }

    /// `currentDay` is the day after the last one played.
    void SetAvailableDecoration(int currentDay, const std::vector<Engine::Ref<DiaryDecorationSO>>& usedDecorationList);
    BaseDecorationEntry& CreateEntry(DiaryDecorationSO& decorationSO);
    /// Makes a sticker one of this tray's, and movable.
    BaseDecorationEntry& InitializeEntry(DiaryDecorationSO& decorationSO, BaseDecorationEntry& entry);
    /// The sticker leaves its page at once, and then flies here.
    void ReturnDecorationToInventory(DecorationEntry& entry);

    DecorationDropArea& GetDropArea() const { return *dropArea; }

protected:
    void OnInitialize() override;
    void OnOpenWindow() override;

private:
    void DestroyEditorPreview();
    void FreezeLayout();
    void OnDecorationPickup();
    void OnDecorationDrop();

    Engine::Ref<Engine::Object> decorationEntryContainer;
    Engine::Ref<DecorationDropArea> dropArea;
    Engine::Ref<ToggleButton> sizeToggleButton;
    Engine::Ref<TweenAnimation> minimizeTweenAnimation;
    Engine::Ref<Engine::Transform> randomBackRectArea;
    CashUIAnimationParameters returnInventoryParameter{.moveDuration = 0.3f};

    Engine::Ref<Engine::LayoutGroup> layoutGroup;
    Engine::Ref<Engine::SizeFitter> contentSizeFitter;
};

}  // namespace Kelmor
