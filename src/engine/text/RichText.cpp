/*
 * Turns a source string into a flat list of characters, each of which carries its whole look, so
 * later stages need no knowledge of tags. A parser walks the source once: a recognised tag pushes
 * to or pops from the stack of its kind, and each character copies the innermost values. Alongside
 * the byte offset it counts source characters, and those counts let a shortened text still say
 * which part of the source it covers.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/localization/NumberText.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr float LARGEST_PERCENT = 10'000;

/// What follows `prefix`, without quotes.
std::optional<std::string_view> ValueAfter(std::string_view prefix, std::string_view tag) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    const std::string_view value = tag.substr(prefix.size());
    // The size check keeps a lone quote from serving as both the opening and the closing one.
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so `#12G456` ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits carry no alpha, so an opaque one is appended: `#FF8000` becomes 0xFF8000FF, which
    // the shifts below split into red, green, blue and alpha.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<float> ParseScale(std::string_view text) {
    if (!text.ends_with('%')) return std::nullopt;
    const std::optional<float> percent = NumberText::ParseFloat(text.substr(0, text.size() - 1));
    if (!percent || *percent < 0 || *percent > LARGEST_PERCENT) return std::nullopt;
    return *percent / 100;
}

/// The values of the tags of one kind that are open, innermost last. Each kind nests by itself.
template <class T>
struct OpenTags {
    // A value that did not parse opens nothing, and the false result makes the caller show the tag
    // as plain text.
    bool Open(std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    /// A closing tag too many is still a tag: a line cut out of a longer text may begin with one.
    bool Close() {
        if (!values.empty()) values.pop_back();
        return true;
    }
    std::optional<T> Innermost() const { return values.empty() ? std::nullopt : std::optional<T>(values.back()); }

    std::vector<T> values;
};

class Parser {
public:
    Parser(std::string_view source, FontStyle style) : source(source), style(style) {}

    // Call it once: the result is moved out. When ReadTag refuses a `<`, it has not moved the
    // offset, so the bracket is read as an ordinary character. The count goes up before Add,
    // because a character's `sourceEnd` includes the character itself.
    RichText Run(bool withTags) {
        while (offset < source.size()) {
            if (withTags && ReadTag()) continue;
            const char32_t code = Utf8::Read(source, offset);
            ++result.sourceEnd;
            Add(code);
        }
        return std::move(result);
    }

private:
    bool ReadTag() {
        if (source[offset] != '<') return false;
        // Looks for either bracket, so in `a < b <i>` the first `<` meets another `<` before any
        // `>` and stays text.
        const size_t close = source.find_first_of("<>", offset + 1);
        if (close == source.npos || source[close] != '>') return false;

        const std::string_view tag = source.substr(offset + 1, close - offset - 1);
        const std::optional<std::string_view> iconName = ValueAfter("sprite name=", tag);
        if (!iconName && !ApplyStyle(tag)) return false;
        offset = close + 1;
        // Counts characters, not bytes, plus the two brackets: `<b>` adds 3. This comes before
        // AddIcon so that the icon's `sourceEnd` covers its own tag.
        result.sourceEnd += Utf8::Length(tag) + 2;
        if (iconName) AddIcon(*iconName);
        return true;
    }

    bool ApplyStyle(std::string_view tag) {
        if (tag == "b") return bold.Open(true);
        if (tag == "i") return italic.Open(true);
        if (tag == "s") return struck.Open(true);
        if (const auto value = ValueAfter("color=", tag)) return colors.Open(ParseColor(*value));
        if (const auto value = ValueAfter("size=", tag)) return scales.Open(ParseScale(*value));
        if (tag == "/b") return bold.Close();
        if (tag == "/i") return italic.Close();
        if (tag == "/s") return struck.Close();
        if (tag == "/color") return colors.Close();
        if (tag == "/size") return scales.Close();
        return false;
    }

    void Add(char32_t code) {
        result.characters.push_back({
            .code = code,
            .style = {bold.Innermost().value_or(style.bold), italic.Innermost().value_or(style.italic)},
            .struck = struck.Innermost().value_or(false),
            .scale = scales.Innermost().value_or(1),
            .color = colors.Innermost(),
            .sourceEnd = result.sourceEnd,
        });
    }

    void AddIcon(std::string_view name) {
        Add(RichCharacter::ICON);
        // Taken before the name is appended, so the size is the index the name is about to get. A
        // repeated name gets an entry of its own.
        result.characters.back().icon = static_cast<int>(result.iconNames.size());
        result.iconNames.emplace_back(name);
    }

    std::string_view source;
    FontStyle style;
    size_t offset = 0;
    OpenTags<bool> bold, italic, struck;
    OpenTags<Color> colors;
    OpenTags<float> scales;
    RichText result;
};

}  // namespace

RichText RichText::Parse(std::string_view source, FontStyle style) {
    return Parser(source, style).Run(true);
}

RichText RichText::Literal(std::string_view source, FontStyle style) {
    return Parser(source, style).Run(false);
}

std::string RichText::Plain(int count) const {
    std::string plain;
    for (const RichCharacter& character : characters) {
        // Icons use up the count although they add nothing: a letter, an icon and a letter with a
        // count of 2 give just the first letter.
        if (count-- <= 0) break;
        if (character.icon < 0) Utf8::Append(plain, character.code);
    }
    return plain;
}

void RichText::DropFront(int count) {
    if (count >= std::ssize(characters)) {
        characters.clear();
        // Tags after the last character are passed over too, which that character's own
        // `sourceEnd` would leave out.
        sourceBegin = sourceEnd;
    } else if (count > 0) {
        // Has to be read before the erase. The remaining positions still count from the start of
        // the whole source, and icon indexes stay valid because `iconNames` is kept.
        sourceBegin = characters[count - 1].sourceEnd;
        characters.erase(characters.begin(), characters.begin() + count);
    }
}

}  // namespace Engine
