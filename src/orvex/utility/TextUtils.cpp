/*
 * Edits rich text as plain strings and reads how a label lays it out. GetParagraphs,
 * HasOneCharacterLine and GetLineCount split through SplitLines, so they agree on what a line is.
 * The first two also share IsOneCharacter, which keeps the check in step with what the paragraphs
 * drop. GetLines follows the label's layout instead, where one source line may wrap into several.
 */
#include "orvex/utility/TextUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "engine/localization/NumberText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"

namespace Orvex::TextUtils {

namespace Utf8 = Engine::Utf8;

namespace {

/// Without their line ends. Empty lines are kept, and a final line feed is followed by one.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Each pass cuts one line off the front, and the remainder is pushed after the loop even when
    // empty: "a\r\nb\n" gives "a", "b" and "". The views point into the caller's text, which must
    // outlive them.
    for (size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
        lines.push_back(text.substr(0, end));
        if (lines.back().ends_with('\r')) lines.back().remove_suffix(1);
    }
    lines.push_back(text);
    return lines;
}

bool IsOneCharacter(std::string_view line) {
    return Utf8::Length(line) == 1;
}

}  // namespace

Engine::Tween TweenTextFade(Engine::Text& textMesh, float duration, std::string lastText, std::string newText) {
    // The callback owns both strings because it keeps running after this function has returned.
    // Each step rewrites the whole label, so text set by others during the fade is overwritten.
    const auto show = [&textMesh, lastText = std::move(lastText), newText = std::move(newText)](Engine::Color color) {
        textMesh.SetText(lastText + "<color=#" + Engine::ToHex(color) + ">" + newText + "</color>");
    };
    // Read once, so the fade ends at the colour and alpha the label had at the start.
    const Engine::Color color = textMesh.GetColor();
    return Engine::Tweens::Value(color.WithAlpha(0), color, duration, {&textMesh, show});
}

std::string Replace(std::string text, std::string_view pattern, std::string_view replacement) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (pattern.empty()) return text;
    // The search resumes behind the inserted text, so a replacement may contain the pattern: "a"
    // to "aa" turns "aba" into "aabaa".
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size())) {
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

bool IsEmptyOrNewLine(std::string_view text) {
    return text.empty() || text == "\n";
}

std::vector<std::string> GetParagraphs(std::string_view texts) {
    std::vector<std::string> paragraphs;
    std::string open;
    for (const std::string_view line : SplitLines(texts)) {
        // An empty line first closes the open run and then adds its own entry: "Hi all\nyou
        // two\n\nBye" gives "Hi all\nyou two\n", "\n" and "Bye\n".
        if (line.empty()) {
            if (!open.empty()) paragraphs.push_back(std::exchange(open, {}));
            paragraphs.emplace_back("\n");
        } else if (!IsOneCharacter(line)) {
            // A dropped line does not close the run: "ab\nx\ncd" stays one entry, "ab\ncd\n".
            open.append(line).push_back('\n');
        }
    }
    if (!open.empty()) paragraphs.push_back(open);
    return paragraphs;
}

bool HasOneCharacterLine(std::string_view texts) {
    return std::ranges::any_of(SplitLines(texts), IsOneCharacter);
}

int GetLineCount(std::string_view text) {
    const auto hasInk = [](std::string_view line) { return !Utf8::Trim(line).empty(); };
    return static_cast<int>(std::ranges::count_if(SplitLines(text), hasInk));
}

std::vector<std::string> GetLines(Engine::Text& textMesh) {
    std::vector<std::string> lines;
    for (const Engine::TextLine& line : textMesh.Layout().Lines()) {
        // Empty pieces are left out, so an index into the result need not match the layout's line
        // number.
        const std::string_view piece = Utf8::Slice(textMesh.GetText(), line.sourceFirst, line.sourceCount);
        if (!piece.empty()) lines.emplace_back(piece);
    }
    return lines;
}

std::vector<std::vector<std::string>> Split(const std::vector<std::string>& texts, int splitNumber) {
    const int count = static_cast<int>(texts.size());
    std::vector<std::vector<std::string>> chunks;
    auto next = texts.begin();
    for (int i = 0; i < splitNumber; ++i) {
        // The remainder goes to the first chunks, one each: 7 texts in 3 chunks give 3, 2 and 2.
        // With fewer texts than chunks the last ones are empty, and a count of zero or less skips
        // the loop and its division.
        const int size = count / splitNumber + (i < count % splitNumber ? 1 : 0);
        chunks.emplace_back(next, next + size);
        next += size;
    }
    return chunks;
}

std::string GetIconSpriteText(const Engine::Sprite& sprite, float scaleSize) {
    // A scale of 1.5 gives a size of 150%. Utils::RemoveIconStringTag matches this exact nesting
    // of tags, so the two must change together.
    return fmt::format("<size={}%><sprite name={}></size>", Engine::NumberText::General(scaleSize * 100),
                       sprite.Name());
}

std::string RemoveSpriteTags(const std::string& input) {
    // The lazy match stops at the first closing quote and bracket. A greedy one would also swallow
    // the text between two tags on a line.
    static const std::regex QUOTED_SPRITE(R"(<sprite name=".*?">)");
    return std::string(Utf8::Trim(std::regex_replace(input, QUOTED_SPRITE, "")));
}

}  // namespace Orvex::TextUtils
