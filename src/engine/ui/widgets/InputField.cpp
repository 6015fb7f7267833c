/*
 * Lets the player edit a line or a block of text. BeginEditing selects the field, loads the text
 * into the buffer and takes the keyboard; keys and typed characters then change the buffer, and
 * CommitEdit copies it to the text, the label and the listeners. Late in each frame the caret and
 * the selection are drawn from the buffer's positions and the label's layout. EndEditing undoes
 * all this, whether it is reached by a key, by deselection or by disabling.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr float CARET_WIDTH = 3;
constexpr double BLINK_PERIOD = 1;  // seconds

bool IsEitherHeld(Key left, Key right) {
    return Service<Input>().IsHeld(left) || Service<Input>().IsHeld(right);
}

bool IsShiftHeld() {
    return IsEitherHeld(Key::LeftShift, Key::RightShift);
}

/// The last caret index that is still on the line.
int EndOf(const TextLayout& layout, int lineIndex) {
    const TextLine& line = layout.Lines()[lineIndex];
    // On all but the last line, the index after the final character already belongs to the next
    // line. A first of 0 and a count of 6 give 5 there, but 6 on the last line.
    return line.first + line.count - (lineIndex + 1 < std::ssize(layout.Lines()) ? 1 : 0);
}

}  // namespace

ENGINE_REGISTER(InputField);

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>()
        .Field("text", &InputField::text)
        .Required("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("multiLine", &InputField::multiLine)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("accept", &InputField::accept)
        .Field("selectionColor", &InputField::selectionColor)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Action("SetText", &InputField::SetText)
        .Action("BeginEditing", &InputField::BeginEditing);
}

void InputField::SetText(std::string_view newText) {
    if (newText == text) return;
    SetTextSilently(newText);
    onValueChanged.Invoke(std::string(text));
}

void InputField::SetTextSilently(std::string_view newText) {
    text = newText;
    // Keeps the buffer in step during an edit as well, which sends the caret to the end of the new
    // text.
    buffer.Assign(text);
    ShowText();
}

Text* InputField::Placeholder() const {
    return placeholder.Get();
}

void InputField::BeginEditing() {
    if (isEditing || !CanInteract()) return;
    Select();  // First, because it makes any other field give up the keyboard.
    isEditing = true;
    buffer.Assign(text);
    lastEditTime = Time::UnscaledElapsed();
    Service<Input>().BeginTyping({this, &InputField::OnKey}, {this, &InputField::OnTyped});
}

void InputField::EndEditing() {
    // Cleared before the rest, because Deselect can lead back here through OnDeselected; the
    // second call then stops at this line.
    if (!std::exchange(isEditing, false)) return;
    Service<Input>().EndTyping();
    for (const Ref<Image>& mark : std::exchange(marks, {})) mark->GetObject().Destroy();
    ScrollLabel(0);
    Deselect();
    onEndEdit.Invoke(std::string(text));
}

void InputField::OnCreated() {
    Selectable::OnCreated();
    label->SetWrap(multiLine);
    ShowText();
}

void InputField::OnDisabled() {
    EndEditing();
    Selectable::OnDisabled();
}

void InputField::OnLateUpdate() {
    if (!isEditing) return;
    if (!CanInteract()) return EndEditing();
    // The caret goes first: it creates mark 0, and ShowMark can only add a mark at the end of the
    // list.
    ShowCaret();
    ShowSelection();
}

void InputField::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!Accepts(event)) return;
    BeginEditing();
    lastEditTime = Time::UnscaledElapsed();
    // Comes after BeginEditing, which puts the caret at the end of the text. With Shift held, a
    // click that starts the edit therefore selects from there to the pointer.
    buffer.MoveCaret(IndexUnder(event), IsShiftHeld());
    if (event.clickCount > 1) buffer.SelectAll();
}

void InputField::OnDeselected() {
    Selectable::OnDeselected();
    EndEditing();
}

void InputField::OnDrag(PointerEvent& event) {
    // The anchor stays where the press put it, so the drag selects from that point.
    if (Accepts(event)) buffer.MoveCaret(IndexUnder(event), true);
}

void InputField::OnKey(Key key) {
    lastEditTime = Time::UnscaledElapsed();
    switch (key) {
        case Key::Escape: return EndEditing();
        case Key::Return:
        // A new line goes through OnTyped, and so meets the same character limit as typed text.
        case Key::KeypadEnter: return multiLine ? OnTyped("\n") : EndEditing();
        case Key::Backspace: buffer.EraseBackward(); return CommitEdit();
        case Key::Delete: buffer.EraseForward(); return CommitEdit();
        case Key::A:
            if (IsEitherHeld(Key::LeftCtrl, Key::RightCtrl)) buffer.SelectAll();
            return;
        default:
            if (const std::optional<int> caret = CaretAfter(key, IsShiftHeld()))
                buffer.MoveCaret(*caret, IsShiftHeld());
    }
}

void InputField::OnTyped(std::string_view typed) {
    lastEditTime = Time::UnscaledElapsed();
    for (const char32_t character : Utf8::Characters(typed)) {
        // Checked one by one against the growing buffer: with a limit of 5 and 3 characters
        // present, "abcd" adds only "ab".
        if (Admits(character)) buffer.Insert(character);
    }
    // Once for the whole input, so listeners hear of several characters as one change.
    CommitEdit();
}

bool InputField::Admits(char32_t character) const {
    // A full field still takes a character over a selection, because Insert erases at least one to
    // make room.
    if (characterLimit > 0 && buffer.Length() >= characterLimit && !buffer.HasSelection()) return false;
    if (accept == Accept::WholeNumber) {
        const bool isAtStart = buffer.SelectionStart() == 0;
        // Nothing may go before a minus sign that stays. The text after the selection is what
        // counts, so a selected sign can itself be replaced. A lone "-" or an empty text is still
        // possible, and listeners must expect both.
        if (isAtStart && buffer.Characters().substr(buffer.SelectionEnd()).starts_with(U'-')) return false;
        return (character >= U'0' && character <= U'9') || (character == U'-' && isAtStart);
    }
    return character == U'\n' ? multiLine : character >= U' ';
}

/// None for a key that does not move the caret.
std::optional<int> InputField::CaretAfter(Key key, bool extendsSelection) const {
    const TextLayout& layout = label->Layout();
    const int caret = buffer.Caret(), line = layout.LineOf(caret);
    // Without Shift, Left and Right drop a selection by going to its edge instead of moving one
    // character on.
    const bool collapses = buffer.HasSelection() && !extendsSelection;
    // Keeps the caret's x and looks up the nearest index at the middle height of the other line.
    const auto onLine = [&](int other) {
        return layout.IndexAt({layout.CaretAt(caret).min.x, layout.Lines()[other].bounds.Center().y});
    };
    switch (key) {
        // May give -1 at the start, as Right may pass the end; MoveCaret clamps both.
        case Key::Left: return collapses ? buffer.SelectionStart() : caret - 1;
        case Key::Right: return collapses ? buffer.SelectionEnd() : caret + 1;
        case Key::Up: return line > 0 ? onLine(line - 1) : 0;
        case Key::Down: return line + 1 < std::ssize(layout.Lines()) ? onLine(line + 1) : buffer.Length();
        case Key::Home: return layout.Lines()[line].first;
        case Key::End: return EndOf(layout, line);
        default: return std::nullopt;
    }
}

int InputField::IndexUnder(const PointerEvent& event) const {
    return label->Layout().IndexAt(event.PositionIn(label->GetTransform()));
}

void InputField::CommitEdit() {
    const std::string edited = buffer.ToUtf8();
    // Stores the text and compares the old one in a single step, so Backspace in an empty field
    // announces nothing.
    if (std::exchange(text, edited) == edited) return;
    ShowText();
    // Passes the local copy, which stays the same even if a listener sets the text again.
    onValueChanged.Invoke(edited);
}

void InputField::ShowText() {
    label->SetLiteral(true);
    label->SetText(text);
    if (placeholder) placeholder->SetEnabled(text.empty());
}

void InputField::ShowCaret() {
    const Rect caret = label->Layout().CaretAt(buffer.Caret());
    // Lit for the first half of each period since the last edit: at 0.3 s it shows, at 0.7 s it
    // does not, at 1.2 s it shows again. Keys and presses restart the period, so the caret is
    // visible while the player types.
    const bool isLit = std::fmod(Time::UnscaledElapsed() - lastEditTime, BLINK_PERIOD) < BLINK_PERIOD / 2;
    const Vec2 halfWidth{CARET_WIDTH / 2, 0};
    ShowMark(0, {caret.min - halfWidth, caret.max + halfWidth}, isLit ? label->GetColor() : CLEAR);
    if (multiLine) return;

    const Rect box = label->GetTransform().LocalRect();
    const float mostNeeded = std::max(label->Layout().CaretAt(buffer.Length()).max.x - box.max.x, 0.0f);
    // Scrolls only as far as the caret requires, and never leaves more empty space after the text
    // than that. With a box from 0 to 100 and text up to 150, a caret whose right edge is at 130
    // moves the scroll from 0 to 30; a caret whose left edge then goes back to 10 lowers it to 10.
    ScrollLabel(std::max(std::min({scroll, mostNeeded, caret.min.x - box.min.x}), caret.max.x - box.max.x));
}

void InputField::ShowSelection() {
    const TextLayout& layout = label->Layout();
    const int start = buffer.SelectionStart(), end = buffer.SelectionEnd();
    // Mark 0 is the caret, so highlights start at 1.
    size_t used = 1;
    for (int line = layout.LineOf(start); start != end && line <= layout.LineOf(end); ++line) {
        const Rect first = layout.CaretAt(std::max(start, layout.Lines()[line].first));
        // One highlight per line: with lines starting at 0 and 6, a selection from 3 to 8 is drawn
        // as 3 to 5 and 6 to 8.
        const Rect last = layout.CaretAt(std::min(end, EndOf(layout, line)));
        ShowMark(used++, {glm::min(first.min, last.min), glm::max(first.max, last.max)}, selectionColor);
    }
    // Highlights left over from a longer selection are hidden and kept for reuse.
    for (; used < marks.size(); ++used) marks[used]->SetColor(CLEAR);
}

void InputField::ShowMark(size_t index, const Rect& area, Color color) {
    if (index == marks.size()) {
        marks.emplace_back(
            &Object::Create(index == 0 ? "Caret" : "Highlight", &label->GetObject()).AddComponent<Image>());
        // Otherwise the mark could take the pointer events meant for the field.
        marks.back()->SetRaycastTarget(false);
    }
    Image& mark = *marks[index];
    mark.SetColor(color);
    mark.GetTransform().SetSize(area.Size());
    mark.GetTransform().SetLocalPosition(area.Center());
}

void InputField::ScrollLabel(float newScroll) {
    Transform& transform = label->GetTransform();
    // Moves by the difference, so the authored position need not be stored: going from 30 to 10
    // shifts the label right by 20, and a scroll of 0 brings it home.
    transform.SetAnchoredPosition(transform.AnchoredPosition() + Vec2(std::exchange(scroll, newScroll) - newScroll, 0));
}

}  // namespace Engine
