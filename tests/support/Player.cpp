/*
 * Turns gestures into input events, each queued and followed by one frame. Larger gestures are
 * chains of smaller ones, so a click takes two frames and a drag six.
 */
#include "support/Player.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Raycast.h"
#include "engine/scene/Transform.h"

namespace Testing::Player {

using namespace Engine;

// The point is worked out once, here. If the object moves afterwards, the place does not follow.
Place::Place(const Object& object) : point(ScreenViewOf(object).Point(object.GetTransform().WorldCenter())) {}

void Send(InputEvent event) {
    Service<Input>().Push(std::move(event));
    App().RunFrame(1.0f / 60);
}

void MoveTo(Place place) {
    Send(MouseMoved{place.point});
}

void Press(Place place, PointerButton button) {
    Send(MouseButtonChanged{place.point, button, true});
}

void Release(Place place, PointerButton button) {
    Send(MouseButtonChanged{place.point, button, false});
}

void Click(Place place, PointerButton button) {
    Press(place, button);
    Release(place, button);
}

void Drag(Place from, Place to, PointerButton button) {
    Press(from, button);
    // From x = 0 to 100 the pointer stops at 25, 50, 75 and 100, so it is already at the target
    // when the button goes up.
    for (const float progress : {0.25f, 0.5f, 0.75f, 1.0f}) MoveTo(Lerp(from.point, to.point, progress));
    Release(to, button);
}

void Tap(Key key) {
    Send(KeyChanged{key, true});
    Send(KeyChanged{key, false});
}

void Type(std::string_view text) {
    Send(TextTyped{std::string(text)});
}

}  // namespace Testing::Player
