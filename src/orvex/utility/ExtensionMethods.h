#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace Engine {
class Camera;
class Component;
class Text;
class Transform;
}  // namespace Engine

/// Operations that read as if they belonged to the engine's types, or to lists.
namespace Orvex::ExtensionMethods {

/// What an orthographic camera sees of the world, at the screen's aspect. Any other camera logs and sees nothing.
Engine::Rect OrthographicRect(const Engine::Camera& camera);
/// The same: a flat world has no depth to add.
inline Engine::Rect OrthographicBounds(const Engine::Camera& camera) {
    return OrthographicRect(camera);
}

/// Gives `original` the size, pivot, anchors, position and scale of `target`.
void SetRectTransformSameAs(Engine::Transform& original, const Engine::Transform& target);
/// To the world's origin, unturned and unscaled.
void ResetTransformation(Engine::Transform& transform);

/// "/Canvas/Window".
std::string GetHierarchyPath(const Engine::Transform& current);
/// "/Canvas/Window/Orvex::BaseWindow".
std::string GetHierarchyPath(const Engine::Component& component);

// The text inside a colour tag.
std::string ColoredText(std::string_view text, Engine::Color color);
std::string ColorRed(std::string_view text);
std::string ColorBlue(std::string_view text);
std::string ColorYellow(std::string_view text);
std::string ColorGreen(std::string_view text);

bool IsTextOverflow(Engine::Text& label);
/// The text from the first character that does not fit its box.
std::string GetTextOverflow(Engine::Text& label);
/// The text before that character.
std::string GetFitText(Engine::Text& label);

template <class T>
void Swap(std::vector<T>& list, int i, int j) {
    std::swap(list.at(i), list.at(j));
}

/// Shuffles the list in place, and returns a copy of it.
template <class T>
std::vector<T> Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) Swap(list, i, Engine::Random().Range(i, count));
    return list;
}

}  // namespace Orvex::ExtensionMethods
