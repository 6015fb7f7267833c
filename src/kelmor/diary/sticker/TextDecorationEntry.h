#pragma once

#include <vector>

#include "kelmor/diary/sticker/DecorationEntry.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class InputField;
}

namespace Kelmor {

/// A note: a sticker that the player types on. It grows with its text from its top-left corner, and does not turn.
class TextDecorationEntry : public DecorationEntry {
public:
    static void Describe(Engine::Type<TextDecorationEntry>& type);

    void SetDecoration(DiaryDecorationSO& kind, DropCallback onDropEvent, DecorationWindow* tray) override;
    void SetDecoration(const DiaryDecorationData& placement) override;
    void SetActiveBehaviour(bool wantsActive) override;
    std::string GetUserInputText() const override;
    /// Not while it is blank.
    bool IsValidDecoration() const override;

protected:
    void OnCreated() override;

    void InvokeDropPositionEvent() override;
    void ShowRotateGizmo() override {}
    void HideRotateGizmo() override {}
    void StartRotateWithPosition(Engine::Vec2) override {}
    void StartRotateWithDelta(Engine::Vec2) override {}
    void RotateDecoration() override {}

private:
    void ShowRandomPlaceholder();
    /// To fit its text, within its bounds.
    void SetTextFieldRect();
    /// Pushes it back inside its area.
    void SetValidPosition();

    void OnHoverEntry();
    void OnUnhoverEntry();
    void OnClick(Engine::PointerEvent& event);
    void StartEditTextField();
    void OnTextEndEdit();
    // These run after the sticker's own steps.
    void OnNotePickUp();
    void OnNoteDrop();

    Engine::Ref<Engine::InputField> textInputField;
    Engine::Ref<Engine::PointerTrigger> detectionTrigger;
    Engine::WiredEvent onHoverEvent, onUnhoverEvent, onStartEditTextEvent, onFinishEditTextEvent;
    float minWidth = 450, maxWidth = 950;
    float minHeight = 80;
    float offsetX = 20, offsetY = 10;  // Added to the size of the text.
    std::vector<Orvex::LocTextHelper> randomPlaceholderTextPool;

    bool onHovering = false;
    bool onDragging = false;
    Engine::Vec2 lastPosition{0};  // Of the pointer, at the pick-up.
};

}  // namespace Kelmor
