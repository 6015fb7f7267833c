#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Engine {

/// A text being edited, with its caret and selection. Positions count characters, not bytes.
class EditBuffer {
public:
    /// Replaces the text and puts the caret at its end.
    void Assign(std::string_view utf8);
    std::string ToUtf8() const;
    std::u32string_view Characters() const { return characters; }
    int Length() const { return static_cast<int>(characters.size()); }

    int Caret() const { return caret; }
    int SelectionStart() const { return std::min(caret, anchor); }
    int SelectionEnd() const { return std::max(caret, anchor); }
    bool HasSelection() const { return caret != anchor; }
    /// With `extendsSelection`, the other end of the selection stays where it is.
    void MoveCaret(int position, bool extendsSelection);
    void SelectAll();

    // Each of these first removes the selection. For the two that erase, that is then all.
    void Insert(char32_t character);
    void EraseBackward();
    void EraseForward();

private:
    void EraseSelection();

    std::u32string characters;
    int caret = 0;
    int anchor = 0;  // the end of the selection that does not move
};

}  // namespace Engine
