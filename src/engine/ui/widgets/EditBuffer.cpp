/*
 * Edits text as whole code points, between a moving caret and a fixed anchor whose span is the
 * selection. Edits leave the two equal, and MoveCaret clamps, so both stay within the text.
 */
#include "engine/ui/widgets/EditBuffer.h"

#include "engine/text/Utf8.h"

namespace Engine {

void EditBuffer::Assign(std::string_view utf8) {
    characters.clear();
    for (const char32_t character : Utf8::Characters(utf8)) characters += character;
    MoveCaret(Length(), false);
}

std::string EditBuffer::ToUtf8() const {
    std::string utf8;
    for (const char32_t character : characters) Utf8::Append(utf8, character);
    return utf8;
}

void EditBuffer::MoveCaret(int position, bool extendsSelection) {
    caret = std::clamp(position, 0, Length());
    if (!extendsSelection) anchor = caret;
}

void EditBuffer::SelectAll() {
    anchor = 0;
    caret = Length();
}

void EditBuffer::Insert(char32_t character) {
    EraseSelection();
    characters.insert(caret, 1, character);
    anchor = ++caret;
}

void EditBuffer::EraseBackward() {
    // Selects the one character to erase. At the start of the text the clamp leaves nothing
    // selected, so nothing is erased.
    if (!HasSelection()) MoveCaret(caret - 1, true);
    EraseSelection();
}

void EditBuffer::EraseForward() {
    if (!HasSelection()) MoveCaret(caret + 1, true);
    EraseSelection();
}

void EditBuffer::EraseSelection() {
    characters.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    // The start still comes from the old caret and anchor, which the erasure did not touch.
    anchor = caret = SelectionStart();
}

}  // namespace Engine
