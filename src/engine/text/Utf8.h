#pragma once

#include <iterator>
#include <string>
#include <string_view>

/// All text is UTF-8. A "character" is a code point, and lengths and indices count characters; an "offset" counts
/// bytes. Each byte of a damaged sequence reads as one REPLACEMENT character.
namespace Engine::Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Reads the character at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Read(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

int Length(std::string_view text);
/// Where character `index` begins, clamped to the text.
size_t OffsetOf(std::string_view text, int index);
/// Up to `count` characters from `first` on, clamped to the text.
std::string_view Slice(std::string_view text, int first, int count);
std::string_view Slice(std::string_view text, int first);

bool IsWhiteSpace(char32_t character);
std::string_view Trim(std::string_view text);

/// A letter of any alphabet, a digit or an underscore.
bool IsWordCharacter(char32_t character);
/// The word characters that the text begins with.
std::string_view LeadingWord(std::string_view text);

/// Case is known for ASCII and Latin-1, which covers the shipped languages; other characters stay as they are.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// `for (char32_t character : Utf8::Characters(text))`
class Characters {
public:
    struct Iterator {
        std::string_view rest;

        char32_t operator*() const;
        Iterator& operator++();
        bool operator==(std::default_sentinel_t) const { return rest.empty(); }
    };

    explicit Characters(std::string_view text) : text(text) {}

    Iterator begin() const { return {text}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::string_view text;
};

}  // namespace Engine::Utf8
