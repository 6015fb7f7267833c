#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {
class Sprite;
class Text;
}  // namespace Engine

/// Operations on rich text and on the components that show it.
namespace Orvex::TextUtils {

/// Shows `lastText` and fades `newText` in after it. The colour tag that does this stays in the text.
Engine::Tween TweenTextFade(Engine::Text& textMesh, float duration, std::string lastText, std::string newText);

/// Every occurrence, from left to right and not inside what was put in. An empty pattern changes nothing.
std::string Replace(std::string text, std::string_view pattern, std::string_view replacement);

bool IsEmptyOrNewLine(std::string_view text);
/// Each run of lines as one entry that ends in a line feed, and "\n" for each empty line. A line of exactly one
/// character is dropped.
std::vector<std::string> GetParagraphs(std::string_view texts);
/// Whether `GetParagraphs` would drop a line. For the content rules of texts that are shown by paragraph.
bool HasOneCharacterLine(std::string_view texts);
/// Of the lines that hold more than white space.
int GetLineCount(std::string_view text);
/// The text's source, tags included, cut where the layout breaks its lines.
std::vector<std::string> GetLines(Engine::Text& textMesh);
/// Into so many consecutive chunks, the longer ones first.
std::vector<std::vector<std::string>> Split(const std::vector<std::string>& texts, int splitNumber);

/// The tags that show the sprite inside a text, at `scaleSize` times the text's size.
std::string GetIconSpriteText(const Engine::Sprite& sprite, float scaleSize);
/// Removes the sprite tags whose name is quoted, which those of `GetIconSpriteText` is not, and trims the rest.
std::string RemoveSpriteTags(const std::string& input);

}  // namespace Orvex::TextUtils
