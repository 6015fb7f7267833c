#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// What a player can see and reach. Points are screen pixels from the bottom left.
namespace Playtest::Sight {

/// A visible text or control.
struct Thing {
    Engine::Object* object;
    std::string text;  // A control's is that of its labels.
    Engine::Rect bounds;
    bool interactable;
};

/// Of every loaded scene, in order, whether or not anything of them shows.
std::vector<Engine::Object*> AllObjects(Engine::Search search = Engine::Search::ActiveOnly);
std::vector<Thing> Survey();
/// The front of the survey, a line each, for an error message.
std::string DescribeScreen();

/// The box around all that shows of the object and its children. None when nothing does.
std::optional<Engine::Rect> BoundsOf(const Engine::Object& object);
/// The visible texts at and under it, one to a line.
std::string TextOf(const Engine::Object& object);
/// Whether it takes clicks, presses or drags itself, locked or not.
bool IsControl(Engine::Object& object);
/// Whether it is, or belongs to, a control that answers the pointer at present.
bool IsInteractable(Engine::Object& object);

/// The visible objects whose path ends in `target`; failing that, the texts that read so, or else hold it. "Note#2" is
/// only the second of them.
std::vector<Engine::Object*> FindAll(std::string_view target);
/// Throws, saying what is there instead, unless exactly one matches.
Engine::Object& Find(std::string_view target);

/// The point nearest the object's middle at which a press would reach it. None when it is hidden or wholly covered.
std::optional<Engine::Vec2> ReachablePoint(Engine::Object& object);
/// As `ReachablePoint`, but throws, saying what covers it.
Engine::Vec2 PointOn(Engine::Object& object);

}  // namespace Playtest::Sight
