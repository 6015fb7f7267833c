#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/ui/widgets/EditBuffer.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class Image;
class Text;

/// A text that the player types, on one line or on several. It is edited from a press on it until Escape, a press
/// elsewhere or, on one line, Return. What is typed is shown as it stands, never as markup.
class InputField : public Selectable, public DragHandler {
public:
    enum class Accept { Anything, WholeNumber };

    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return text; }
    /// Code is not held to what the field accepts from the player.
    void SetText(std::string_view newText);
    void SetTextSilently(std::string_view newText);

    /// It shows a change before that is announced, so a listener may ask it for its preferred size.
    Text& Label() const { return *label; }
    /// Shown while the text is empty. There may be none.
    Text* Placeholder() const;

    bool IsEditing() const { return isEditing; }
    /// Selects the field and takes the keyboard, with the caret at the end.
    void BeginEditing();
    void EndEditing();

    WiredEventOf<std::string> onValueChanged;
    WiredEventOf<std::string> onEndEdit;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLateUpdate() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDeselected() override;
    bool TakesDrags() const override { return isEditing; }
    void OnDrag(PointerEvent& event) override;

private:
    void OnKey(Key key);
    void OnTyped(std::string_view typed);
    bool Admits(char32_t character) const;
    std::optional<int> CaretAfter(Key key, bool extendsSelection) const;
    int IndexUnder(const PointerEvent& event) const;
    void CommitEdit();
    void ShowText();

    void ShowCaret();
    void ShowSelection();
    void ShowMark(size_t index, const Rect& area, Color color);
    void ScrollLabel(float newScroll);

    std::string text;
    Ref<Text> label;
    Ref<Text> placeholder;
    bool multiLine = false;
    int characterLimit = 0;  // None for 0.
    Accept accept = Accept::Anything;
    Color selectionColor{0.35f, 0.55f, 0.85f, 0.35f};

    EditBuffer buffer;
    bool isEditing = false;
    double lastEditTime = 0;        // The caret blinks from here.
    float scroll = 0;               // How far the label is pushed left to keep the caret in sight.
    std::vector<Ref<Image>> marks;  // While editing: the caret, then a highlight for each selected line.
};

}  // namespace Engine
