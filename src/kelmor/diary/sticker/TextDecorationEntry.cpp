/*
 * Adds typing to a movable sticker: the note resizes as its text changes, shows a random
 * placeholder while new, and opens for editing after a click or when it is dropped empty. Pointer,
 * text field and drag events all meet in the flags `onHovering` and `onDragging`, which decide
 * whether the pointer's leaving ends the hover and whether a click counts. Whenever editing ends
 * or the note is dropped, it is pushed back inside its area.
 */
#include "kelmor/diary/sticker/TextDecorationEntry.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTrigger.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/widgets/InputField.h"
#include "kelmor/diary/sticker/DecorationDragBehaviour.h"
#include "orvex/utility/random/RandomEngine.h"

namespace Kelmor {

using Engine::PointerAction;
using Engine::PointerEvent;
using Engine::Vec2;

namespace {

// The top-left corner, so a note widened from 450 to 600 moves only its right edge.
constexpr Vec2 DEFAULT_PIVOT{0, 1};
constexpr const char* PLACEHOLDER_HISTORY = "Diary Text";

}  // namespace

ENGINE_REGISTER(TextDecorationEntry);

void TextDecorationEntry::Describe(Engine::Type<TextDecorationEntry>& type) {
    using Self = TextDecorationEntry;
    type.Base<DecorationEntry>()
        .Required("textInputField", &Self::textInputField)
        .Required("detectionTrigger", &Self::detectionTrigger)
        .Field("onHoverEvent", &Self::onHoverEvent)
        .Field("onUnhoverEvent", &Self::onUnhoverEvent)
        .Field("onStartEditTextEvent", &Self::onStartEditTextEvent)
        .Field("onFinishEditTextEvent", &Self::onFinishEditTextEvent)
        .Field("minWidth", &Self::minWidth)
        .Field("maxWidth", &Self::maxWidth)
        .Field("minHeight", &Self::minHeight)
        .Field("offsetX", &Self::offsetX)
        .Field("offsetY", &Self::offsetY)
        .Field("randomPlaceholderTextPool", &Self::randomPlaceholderTextPool);
}

void TextDecorationEntry::OnCreated() {
    // Must come first, so that the base's drop listener lands the note before OnNoteDrop may open
    // it for editing. In the other order InvokeDropPositionEvent would find the field being edited
    // and stay silent.
    DecorationEntry::OnCreated();
    detectionTrigger->On(PointerAction::Enter).Add({this, [this](PointerEvent&) { OnHoverEntry(); }});
    detectionTrigger->On(PointerAction::Exit).Add({this, [this](PointerEvent&) { OnUnhoverEntry(); }});
    detectionTrigger->On(PointerAction::Click).Add({this, &TextDecorationEntry::OnClick});
    textInputField->onValueChanged.AddListener({this, [this](const std::string&) { SetTextFieldRect(); }});
    textInputField->onEndEdit.AddListener({this, [this](const std::string&) { OnTextEndEdit(); }});
    GetDragBehaviour()->RegisterOnPickUpListener({this, &TextDecorationEntry::OnNotePickUp});
    GetDragBehaviour()->RegisterOnDropListener({this, &TextDecorationEntry::OnNoteDrop});
    GetDragBehaviour()->RegisterOnInvalidDropListener({this, [this](Vec2) { onDragging = false; }});
}

void TextDecorationEntry::SetDecoration(DiaryDecorationSO& kind, DropCallback onDropEvent, DecorationWindow* tray) {
    DecorationEntry::SetDecoration(kind, std::move(onDropEvent), tray);
    CurrentRect().SetSizeDelta({minWidth, CurrentRect().SizeDelta().y});
    CurrentRect().SetPivot(DEFAULT_PIVOT);
    ShowRandomPlaceholder();
}

// Leaves out the DecorationEntry step, so no page event fires. The text is set silently to keep it
// from triggering a resize, and the stored rectangle is restored after it.
void TextDecorationEntry::SetDecoration(const DiaryDecorationData& placement) {
    textInputField->SetTextSilently(placement.userInputText);
    RestoreRect(placement);
}

void TextDecorationEntry::SetActiveBehaviour(bool wantsActive) {
    // A note already attached to a page stays inactive even when activation is asked for.
    DecorationEntry::SetActiveBehaviour(wantsActive && !IsAttachedDecoration());
    detectionTrigger->GetObject().SetActive(IsActive());
    textInputField->SetEnabled(IsActive());
    textInputField->SetInteractable(IsActive());
    // Fires on every call, whether the note becomes active or not.
    onFinishEditTextEvent.Invoke();
}

std::string TextDecorationEntry::GetUserInputText() const {
    return textInputField->GetText();
}

// Text made only of spaces counts as blank.
bool TextDecorationEntry::IsValidDecoration() const {
    return !Engine::Utf8::Trim(textInputField->GetText()).empty();
}

// Holds the event back while the player is typing.
void TextDecorationEntry::InvokeDropPositionEvent() {
    if (!textInputField->IsEditing()) DecorationEntry::InvokeDropPositionEvent();
}

void TextDecorationEntry::ShowRandomPlaceholder() {
    Engine::Text* placeholder = textInputField->Placeholder();
    if (!placeholder) return;
    std::vector<std::string> texts;
    texts.reserve(randomPlaceholderTextPool.size());
    for (const Orvex::LocTextHelper& text : randomPlaceholderTextPool) texts.push_back(text.Text());
    // An empty pool clears the placeholder, as there is nothing to draw from.
    placeholder->SetText(texts.empty() ? "" : Orvex::RandomEngine::SelectRandomItem(texts, PLACEHOLDER_HISTORY, true));
}

// The width first, since it decides where the text wraps.
void TextDecorationEntry::SetTextFieldRect() {
    Engine::Text& label = textInputField->Label();
    // With the defaults, text 300 wide gives 320 and is raised to 450, 600 gives 620, and 1200
    // gives 1220 and is cut to 950.
    const float width = std::max(minWidth, std::min(label.PreferredWidth() + offsetX, maxWidth));
    // The width is applied before measuring, because the label's own size is read on the next line
    // to find the wrapped height.
    CurrentRect().SetSizeDelta({width, minHeight});
    const float height = label.PreferredHeight(label.GetTransform().Size().x) + offsetY;
    // With the defaults, text 200 high gives 210, while 50 gives 60 and is raised to 80.
    CurrentRect().SetSizeDelta({width, std::max(height, minHeight)});
    label.GetTransform().SetAnchoredPosition({0, 0});
}

void TextDecorationEntry::SetValidPosition() {
    if (const Engine::Transform* area = GetDragBehaviour()->ParentEntryTransform()) {
        CurrentRect().SetAnchoredPosition(DragAreaUIBehaviour::CalculateValidPosition(*area, CurrentRect()));
    }
}

void TextDecorationEntry::OnHoverEntry() {
    onHovering = true;
    onHoverEvent.Invoke();
}

void TextDecorationEntry::OnUnhoverEntry() {
    // The pointer may leave the note while it is dragged or typed on without ending the hover.
    if (textInputField->IsEditing() || !onHovering || onDragging) return;
    onHovering = false;
    onUnhoverEvent.Invoke();
}

void TextDecorationEntry::OnClick(PointerEvent& event) {
    if (!event.IsLeftButton() || !onHovering || !textInputField->IsActiveAndEnabled()) return;
    // A click opens the field only if the pointer is exactly where it was at the pick-up, so the
    // end of a drag is not taken for a click.
    if (event.position == lastPosition) StartEditTextField();
}

void TextDecorationEntry::StartEditTextField() {
    // Has to precede BeginEditing, since OnUnhoverEntry does nothing while the field is being
    // edited.
    OnUnhoverEntry();
    onStartEditTextEvent.Invoke();
    textInputField->BeginEditing();
}

void TextDecorationEntry::OnTextEndEdit() {
    // The size is settled first, because the valid position depends on it.
    SetTextFieldRect();
    SetValidPosition();
    onFinishEditTextEvent.Invoke();
}

void TextDecorationEntry::OnNotePickUp() {
    onDragging = true;
    // Marks the note as hovered even if no enter event came, which OnClick relies on.
    OnHoverEntry();
    lastPosition = Engine::Service<Engine::Input>().PointerPosition();
}

void TextDecorationEntry::OnNoteDrop() {
    // Cleared before editing starts, or the unhover step would be skipped. Unlike
    // IsValidDecoration, the next test doesn't trim, so a note holding only spaces is not
    // reopened.
    onDragging = false;
    if (textInputField->GetText().empty()) StartEditTextField();
    SetValidPosition();
}

}  // namespace Kelmor
