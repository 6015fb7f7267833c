/*
 * Turns a name into objects, an object into a point that can be pressed, and the point into
 * movements of the hand. Lookups share one list of objects, gathered at most once a frame. The
 * gestures on a control settle their points before they touch the hand, so one that fails leaves
 * no entry in the trail.
 */
#include "playtest/bot/Controls.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/ObjectPath.h"
#include "engine/ui/PointerTarget.h"
#include "playtest/Hand.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

namespace Playtest {

using namespace Engine;

namespace {

// Seconds.
constexpr float PAUSE_AFTER_GESTURE = 0.55f;
constexpr float LONGEST_HOLD = 4;
constexpr float GLANCE_INTERVAL = 0.2f;

constexpr size_t TRAIL_LENGTH = 12;

// A point within reach may still belong to something locked, so whatever the pointer would meet
// there has to answer as well.
std::optional<Vec2> PointToPress(Object& control) {
    const std::optional<Vec2> point = Sight::ReachablePoint(control);
    return point && PointerTarget::At(*point).isInteractable ? point : std::nullopt;
}

}  // namespace

std::vector<Object*> Controls::All(std::string_view name) {
    // The list holds plain pointers, so it is used only within the frame that it was gathered in.
    if (objectsFrame != session.Measured().frames) {
        objects = Sight::AllObjects();
        objectsFrame = session.Measured().frames;
    }
    // "CashDesk/Counter" gives "Counter". Without a slash, rfind gives npos, and adding 1 wraps it
    // to 0, which keeps the whole name.
    const std::string_view ownName = name.substr(name.rfind('/') + 1);
    std::vector<Object*> found;
    for (Object* object : objects) {
        if (object->Name() == ownName && PathEndsWith(*object, name)) found.push_back(object);
    }
    return found;
}

bool Controls::Shows(std::string_view name) {
    return std::ranges::any_of(All(name), [](const Object* object) { return Sight::BoundsOf(*object).has_value(); });
}

bool Controls::IsUnlocked(std::string_view name) {
    return std::ranges::any_of(All(name), [](Object* object) { return Sight::IsInteractable(*object); });
}

bool Controls::Press(std::string_view name) {
    // A failed press runs no frame, so the pointers that remain are still current when the next is
    // tried.
    return std::ranges::any_of(All(name), [this](Object* control) { return Press(*control); });
}

bool Controls::Press(Object& control) {
    const std::optional<Vec2> point = PointToPress(control);
    if (!point) return false;
    // Noted before the click, which may do away with the control.
    Remember(control.Path());
    hand.Click(*point);
    Wait(PAUSE_AFTER_GESTURE);
    return true;
}

bool Controls::HoldUntil(std::string_view name, const Condition& isDone) {
    const std::optional<Vec2> point = Reach(name);
    if (!point) return false;
    Remember(name);
    hand.MoveTo(*point);
    hand.Press();
    // The condition is asked before each wait, so one that already holds makes this a mere tap.
    for (float held = 0; held < LONGEST_HOLD && !isDone(); held += GLANCE_INTERVAL) Wait(GLANCE_INTERVAL);
    hand.Release();
    Wait(PAUSE_AFTER_GESTURE);
    return true;
}

bool Controls::Drag(Object& thing, Object& place, float lingerSeconds) {
    // Both ends are found before the button goes down, so no drag is left half done. The place
    // need not be interactable.
    const std::optional<Vec2> from = PointToPress(thing), to = Sight::ReachablePoint(place);
    if (!from || !to) return false;
    Remember(thing.Path());
    hand.MoveTo(*from);
    hand.Press();
    hand.GlideTo(*to);
    Wait(GLANCE_INTERVAL + lingerSeconds);
    hand.Release();
    Wait(PAUSE_AFTER_GESTURE);
    return true;
}

void Controls::Key(std::string_view name, float heldSeconds) {
    Remember(name);
    hand.Key(name, heldSeconds);
    Wait(PAUSE_AFTER_GESTURE);
}

void Controls::Wait(float seconds) {
    session.Wait(seconds);
}

bool Controls::Await(std::string_view name, float seconds) {
    for (float waited = 0; waited < seconds && !CanPress(name); waited += GLANCE_INTERVAL) Wait(GLANCE_INTERVAL);
    // Looks once more, as the loop may have ended on time alone.
    return CanPress(name);
}

std::optional<Vec2> Controls::Reach(std::string_view name) {
    for (Object* control : All(name)) {
        if (std::optional<Vec2> point = PointToPress(*control)) return point;
    }
    return std::nullopt;
}

void Controls::Remember(std::string_view target) {
    trail.push_back(fmt::format("frame {}: {}", session.Measured().frames, target));
    if (trail.size() > TRAIL_LENGTH) trail.pop_front();
}

}  // namespace Playtest
