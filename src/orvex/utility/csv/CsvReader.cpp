/*
 * Splits text into lines and fields with a single cursor, `position`. The helpers move it forward
 * past what they take; only `ReadQuotedField` puts it back, when the text turns out not to be a
 * quoted field, so that `ReadLine` can read the same place as plain text. `Open` first converts
 * the file to UTF-8, in which commas, quotes and line breaks are single bytes that occur in no
 * longer character, so the parsing can go byte by byte.
 */
#include "orvex/utility/csv/CsvReader.h"

#include <algorithm>
#include <string_view>

#include "engine/platform/Files.h"
#include "engine/text/Utf8.h"

namespace Orvex {

namespace {

using namespace std::string_view_literals;

struct WideEncoding {
    std::string_view mark;  // As long as one unit.
    bool isBigEndian;
};

// UTF-32 first: its little-endian mark begins with that of UTF-16.
constexpr WideEncoding WIDE_ENCODINGS[] = {
    {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE", false}, {"\xFE\xFF", true}};

// Takes the most significant byte first, wherever it lies. The little-endian bytes 41 00 are read
// from the back: 0x00, then 0x41, giving 0x41. Without the cast, a byte above 0x7F would be
// negative where `char` is signed, and would fill the upper bits with ones.
char32_t ReadUnit(std::string_view bytes, bool isBigEndian) {
    char32_t unit = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        unit = unit << 8 | static_cast<unsigned char>(bytes[isBigEndian ? i : bytes.size() - 1 - i]);
    }
    return unit;
}

std::string Decode(std::string_view bytes, const WideEncoding& encoding) {
    const size_t unitSize = encoding.mark.size();
    std::string text;
    char32_t highSurrogate = 0;
    // Starts after the mark, which is one unit long. Bytes at the end that do not fill a unit are
    // dropped.
    for (size_t offset = unitSize; offset + unitSize <= bytes.size(); offset += unitSize) {
        const char32_t unit = ReadUnit(bytes.substr(offset, unitSize), encoding.isBigEndian);
        if (unit >= 0xD800 && unit < 0xDC00) {
            // Held back and not written, because it is only half of a character.
            highSurrogate = unit;
        } else if (unit >= 0xDC00 && unit < 0xE000 && highSurrogate != 0) {
            // Each half carries ten bits. 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            Engine::Utf8::Append(text, 0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
        } else {
            Engine::Utf8::Append(text, unit);
        }
    }
    return text;
}

std::string ToUtf8(std::string_view bytes) {
    for (const WideEncoding& encoding : WIDE_ENCODINGS) {
        if (bytes.starts_with(encoding.mark)) return Decode(bytes, encoding);
    }
    // Left in place, the mark would become part of the first field, and the first column name
    // would match nothing.
    if (bytes.starts_with(CsvReader::UTF8_MARK)) bytes.remove_prefix(CsvReader::UTF8_MARK.size());
    return std::string(bytes);
}

}  // namespace

CsvReader CsvReader::Open(const std::filesystem::path& filename) {
    return CsvReader(ToUtf8(Engine::ReadFile(filename)));
}

CsvLine CsvReader::ReadLine() {
    const size_t start = position;
    CsvLine line;
    // Each pass takes at least one character, if only the comma, so the loop ends. "a,,b" gives
    // "a", "" and "b", while "a," gives just "a", because the line end is met right after the
    // comma.
    while (!AtLineEnd()) {
        const std::optional<std::string> quoted = ReadQuotedField();
        line.fields.push_back(quoted ? *quoted : ReadUpToAnyOf(",\r\n"));
        Skip(',');
    }
    line.text = text.substr(start, position - start);
    SkipLineBreak();
    return line;
}

void CsvReader::SkipComments() {
    while (Skip('#')) {
        ReadUpToAnyOf("\r\n");
        SkipLineBreak();
    }
}

// Returns nothing, with the cursor back at the start, when no quoted field begins here or its
// quote is never closed. For "x""y" it reads x, takes the doubled quote as one, reads y, and stops
// at the quote that has no second one behind it, giving x"y.
std::optional<std::string> CsvReader::ReadQuotedField() {
    const size_t start = position;
    if (!Skip('"')) return std::nullopt;

    std::string field = ReadUpToAnyOf("\"");
    while (Skip('"')) {
        if (Skip('"')) {
            field += '"' + ReadUpToAnyOf("\"");
            continue;
        }
        // A stray quote must not swallow the lines up to the start of some later quoted field.
        const bool spansLines = field.find_first_of("\r\n") != std::string::npos;
        // A field with a line break in it counts only if a comma, a line end or the end of the
        // text follows its closing quote. `AtLineEnd()` is asked first, which keeps the index
        // within the text.
        if (!spansLines || AtLineEnd() || text[position] == ',') return field;
        break;
    }
    position = start;
    return std::nullopt;
}

std::string CsvReader::ReadUpToAnyOf(const char* stops) {
    const size_t start = position;
    // Without a stop character the search gives `npos`, which `min` turns into the end of the
    // text. The stop itself is left for the caller.
    position = std::min(text.find_first_of(stops, start), text.size());
    return text.substr(start, position - start);
}

bool CsvReader::AtLineEnd() const {
    return AtEnd() || text[position] == '\r' || text[position] == '\n';
}

bool CsvReader::Skip(char character) {
    if (AtEnd() || text[position] != character) return false;
    ++position;
    return true;
}

// Takes "\r\n", "\r" or "\n" as one break, and does nothing at the end of the text.
void CsvReader::SkipLineBreak() {
    Skip('\r');
    Skip('\n');
}

}  // namespace Orvex
