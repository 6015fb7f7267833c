#pragma once

#include <string_view>

#include "engine/input/InputEvent.h"

namespace Engine {
class Object;
}

/// Acts as a player would, through the input queue, so hit-testing, blockers and locks all apply. Each step runs the
/// frames that it takes.
namespace Testing::Player {

/// A point in screen pixels from the bottom left, or the middle of an object, on a canvas or in the world.
struct Place {
    Place(Engine::Vec2 point) : point(point) {}
    Place(float x, float y) : point(x, y) {}
    Place(const Engine::Object& object);

    Engine::Vec2 point;
};

/// Queues the event and runs one frame.
void Send(Engine::InputEvent event);

void MoveTo(Place place);
void Press(Place place, Engine::PointerButton button = Engine::PointerButton::Left);
void Release(Place place, Engine::PointerButton button = Engine::PointerButton::Left);
void Click(Place place, Engine::PointerButton button = Engine::PointerButton::Left);
/// Presses, moves there in a few steps, and lets go.
void Drag(Place from, Place to, Engine::PointerButton button = Engine::PointerButton::Left);

/// Down for one frame, then up.
void Tap(Engine::Key key);
void Type(std::string_view text);

}  // namespace Testing::Player
