#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/localization/DateTime.h"
#include "engine/reflect/Enum.h"

namespace Engine {
class Animator;
class Graphic;
class Object;
struct Culture;
struct DisplayMode;
}  // namespace Engine

/// The small operations that every part of the game leans on.
namespace Orvex::Utils {

enum class Orientation { Horizontal, Vertical };
enum class DiagonalDirection { TopLeft, TopRight, BottomLeft, BottomRight };
enum class OrdinalDirection { North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };
enum class NumberOperation { LowerThan, Equals, MoreThan, LowerThanOrEqual, NotEqual, MoreThanOrEqual };
/// Whether the lower bound, then the upper one, is included or excluded.
enum class NumberOperationBetween { In_In, In_Ex, Ex_In, Ex_Ex };
/// How a list of conditions combines: any of them, or all.
enum class BoolOperation { OR, AND };

inline constexpr Engine::Color YELLOW{1, 0.92156863f, 0.015686275f, 1};

// Timed waits, for `StartRoutine`.

/// Waits `time` seconds of scaled time, and until a later frame even for none.
Engine::Routine WaitRoutine(float time, Engine::Callback<> callback);
Engine::Routine WaitForEndOfFrameRoutine(Engine::Callback<> callback);

// Random picks. A pick from nothing throws.

int RandomInclusive(int minValueInclusive, int maxValueInclusive);
float RandomInclusive(float minValueInclusive, float maxValueInclusive);

template <class Items>
auto& SelectRandomItem(Items& items) {
    return Engine::Random().Pick(items);
}

/// Draws an index by weight. Too few or too many weights are logged as an error, and the draw goes on.
size_t SelectRandomIndex(size_t itemCount, std::span<const float> weights);

template <class Items>
auto& SelectRandomItem(Items& items, std::span<const float> weights) {
    return items[SelectRandomIndex(std::size(items), weights)];
}

/// A centre at which something of the second rectangle's size lies inside the first.
Engine::Vec2 GetRandomPositionInRect(const Engine::Rect& spawnAreaRect, const Engine::Rect& spawnedObjectRect);

// Comparisons. Numbers compare exactly.

bool IsInRange(float value, float lower, float upper, bool isInclusive);
bool EvaluateNumberOperation(float a, NumberOperation operation, float b);
bool EvaluateBetweenOperation(NumberOperationBetween operation, float value, float lowerBound, float upperBound);
bool EvaluateBoolOperation(BoolOperation operation, bool a, bool b);
/// Whether any of `items` is in `list`.
bool CheckContains(const std::vector<std::string>& list, const std::vector<std::string>& items);
bool IsSameResolution(const Engine::DisplayMode& a, const Engine::DisplayMode& b);

// Numbers and time spans.

int RoundAwayFromZero(float value);
/// With a sign: "+5", "-5", "0", rounded unless that would lose a fraction such as "+0.5". Without: the magnitude.
std::string NumberFormating(float value, bool useSign, bool zeroIsEmpty);
std::string NumberFormating(int value, bool useSign);
/// "+5% ", with the blank; nothing for 0 without a postfix.
std::string GetValueWithPostfix(float value, std::string_view postfix);
/// Fills {0} with the hours, {1} with the minutes and {2} with the seconds: "{0:00}:{1:00}".
std::string ConvertToStringTime(int seconds, std::string_view timeFormat);

// Dates and times, by the patterns of DatePattern.h.

/// The culture that every shown or stored date is written in.
const Engine::Culture& EnCulture();
/// The minimum date is written as the current universal time.
std::string GetTimeString(Engine::DateTime dateTime, std::string_view format);
std::string GetTimeNow(std::string_view format);
bool ValidateTime(std::string_view time, std::string_view format);
/// Tries `format`, then the other ways a stored date may be written. No text is now; a bad one is the minimum date.
Engine::DateTime GetDateTime(std::string_view time, std::string_view format);

// Rich text and names.

std::string QuoteText(std::string_view text);
/// Each "{name}" of the text, braces included, in order.
std::vector<std::string> GetParameterListOnText(std::string_view text);
/// Wraps the message in a colour tag, without the alpha.
std::string GetColoredString(std::string_view message, Engine::Color color);
std::string RemoveColorStringTag(const std::string& message);
/// Removes what `TextUtils::GetIconSpriteText` makes.
std::string RemoveIconStringTag(const std::string& message);
/// "_MaxSpeedKMH" gives "Max Speed KMH".
std::string FromCamelCase(std::string_view text);

/// The enumerator's name as separate words.
template <class Enum>
std::string GetText(Enum value) {
    return FromCamelCase(Engine::EnumName(value));
}

// Scene objects, colours and lists.

void ToggleSceneObjectState(Engine::Object& target, bool newState);
/// The object itself when it is selectable, else its first active descendant that takes part in navigation, or none.
Engine::Object* GetFirstSelectableElement(Engine::Object& target);
/// In seconds. Throws when no clip is playing.
float GetAnimatorClipLength(const Engine::Animator& animator);
/// Reaches inactive children too.
void ChangeLayerRecursively(Engine::Object& target, const std::string& layerName);
void SetAlpha(Engine::Graphic& spriteRenderer, float alpha);
/// Degrees counter-clockwise, -180 to 180, from where `center` faces (its x axis) to where `target` stands.
float CalculateSignedAngle(const Engine::Object& center, const Engine::Object& target);

constexpr Engine::Color Clone(Engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// Each element's own `Clone()`, in order.
template <class T>
std::vector<T> Clone(const std::vector<T>& listToClone) {
    std::vector<T> clones;
    for (const T& element : listToClone) clones.push_back(element.Clone());
    return clones;
}

}  // namespace Orvex::Utils
