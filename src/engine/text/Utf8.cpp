/*
 * Decodes and encodes UTF-8 one code point at a time and builds counting, slicing, trimming and
 * case mapping on that. Whatever walks a text does so through `Read`, so damaged bytes count the
 * same way everywhere. An index is found by walking from the front, so its cost grows with the
 * distance. Slices, trimmed texts and words are views into the caller's text and must not outlive
 * it.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace Engine::Utf8 {
namespace {

/// By length in bytes. A smaller value in as many bytes is an overlong form.
constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t CASE_DISTANCE = U'a' - U'A';

// The range cut out holds the surrogates, which are no characters of their own.
bool IsEncodable(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

bool IsCapital(char32_t character) {
    // The multiplication sign sits among the Latin-1 capitals but has no lower case.
    return (character >= U'A' && character <= U'Z') || (character >= U'À' && character <= U'Þ' && character != U'×');
}

std::string Map(std::string_view text, char32_t (*change)(char32_t)) {
    std::string result;
    for (const char32_t character : Characters(text)) Append(result, change(character));
    return result;
}

}  // namespace

// Moves past the first byte at once and past the others only when the whole sequence is valid.
// After a failure the next call therefore resumes one byte further on.
char32_t Read(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the length: none for ASCII, one for a continuation byte, which
    // cannot start a character, and three for 0xE2.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() - offset < length - 1) return REPLACEMENT;

    // Keeps the payload bits of the lead. For E2 82 AC that is 2, and six bits from each further
    // byte make 0x82 and then 0x20AC, the euro sign.
    char32_t character = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(offset, length - 1)) {
        if (std::countl_one(byte) != 1) return REPLACEMENT;
        character = character << 6 | (byte & 0x3F);
    }
    // C0 80 would spell 0 in two bytes, but two bytes start at 0x80, so it is refused.
    if (character < SMALLEST_OF_LENGTH[length] || !IsEncodable(character)) return REPLACEMENT;
    offset += length - 1;
    return character;
}

void Append(std::string& text, char32_t character) {
    if (!IsEncodable(character)) character = REPLACEMENT;
    // The search ends at 1 at the latest, since the smallest value of that length is 0.
    int length = 4;
    while (character < SMALLEST_OF_LENGTH[length]) --length;

    // For three bytes the shift gives 0x1FE0, and the cast to char keeps E0: three ones and a
    // zero.
    const unsigned leadBits = length == 1 ? 0 : 0xFF00u >> length;
    text += static_cast<char>(leadBits | character >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
}

int Length(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size(); ++length) Read(text, offset);
    return length;
}

size_t OffsetOf(std::string_view text, int index) {
    size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) Read(text, offset);
    return offset;
}

std::string_view Slice(std::string_view text, int first, int count) {
    // `count` is measured in the rest and never added to `first`, so a huge count cannot overflow.
    const std::string_view rest = Slice(text, first);
    return rest.substr(0, OffsetOf(rest, count));
}

std::string_view Slice(std::string_view text, int first) {
    return text.substr(OffsetOf(text, first));
}

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view SINGLES = U" \t\n\v\f\r\x85\xA0\u1680\u2028\u2029\u202F\u205F\u3000";
    return SINGLES.find(character) != SINGLES.npos || (character >= 0x2000 && character <= 0x200A);
}

bool IsWordCharacter(char32_t character) {
    const auto isWithin = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    if (character < U'À') return isWithin('a', 'z') || isWithin('A', 'Z') || isWithin('0', '9') || character == '_';
    // Beyond that, whatever lies outside the blocks of punctuation, symbols and pictures belongs to some script.
    return character != U'×' && character != U'÷' && character != REPLACEMENT && !IsWhiteSpace(character) &&
           !isWithin(0x2000, 0x2BFF) && !isWithin(0x3000, 0x303F) && !isWithin(0x1F000, 0x1FAFF);
}

std::string_view LeadingWord(std::string_view text) {
    size_t end = 0;
    // `end` trails `next` and catches up only once the character just read has proved to belong to
    // the word.
    for (size_t next = 0; next < text.size() && IsWordCharacter(Read(text, next));) end = next;
    return text.substr(0, end);
}

std::string_view Trim(std::string_view text) {
    // These start crossed, so a text of nothing but blanks leaves `begin` past `end` and gives an
    // empty view. Otherwise `begin` stays at the first inked character while `end` follows the
    // last, and blanks between them are kept.
    size_t begin = text.size();
    size_t end = 0;
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (IsWhiteSpace(Read(text, offset))) continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

char32_t ToUpper(char32_t character) {
    // Below 32 the subtraction wraps round to a huge value, which is no capital, so the character
    // stays as it is.
    return IsCapital(character - CASE_DISTANCE) ? character - CASE_DISTANCE : character;
}

char32_t ToLower(char32_t character) {
    return IsCapital(character) ? character + CASE_DISTANCE : character;
}

std::string ToUpper(std::string_view text) {
    return Map(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return Map(text, ToLower);
}

char32_t Characters::Iterator::operator*() const {
    size_t offset = 0;
    return Read(rest, offset);
}

Characters::Iterator& Characters::Iterator::operator++() {
    // Steps by the same `Read` that decodes the character, so both agree on damaged bytes.
    rest = Slice(rest, 1);
    return *this;
}

}  // namespace Engine::Utf8
