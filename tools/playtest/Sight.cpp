/*
 * Finds objects on the screen as a script names them and works out where the pointer can touch
 * them. FindAll looks for a path ending first and for shown text second; Find insists on a single
 * match and otherwise throws a message that describes the screen. PointOn turns an object into a
 * point by probing its visible box. Nothing is kept between calls, and the pointers returned
 * belong to the scene, so they last only as long as its objects.
 */
#include "playtest/Sight.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/localization/NumberText.h"
#include "engine/render/Graphic.h"
#include "engine/render/Raycast.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/PointerTarget.h"

namespace Playtest::Sight {

using namespace Engine;

namespace {

// An odd number puts one probe exactly in the middle of the box: cell 4 of 9 lies at 4.5 / 9.
constexpr int PROBES_PER_SIDE = 9;
constexpr size_t MOST_THINGS_LISTED = 40;

Object* ControlOf(Object* object) {
    return PointerTarget::Of(*object).receiver;
}

// Text without visible bounds counts as empty, so a search for words does not find it.
std::string ShownText(Text& text) {
    return VisibleScreenBounds(text) ? text.PlainText() : "";
}

void CollectUnder(const Object& parent, Search search, std::vector<Object*>& found) {
    for (const auto& child : parent.Children()) {
        // Skips the whole branch, as nothing under an inactive object is active either.
        if (search == Search::ActiveOnly && !child->IsActiveSelf()) continue;
        // Parents come before their children and siblings in their order, which is the order that
        // a "#2" in a target counts by.
        found.push_back(child.get());
        CollectUnder(*child, search, found);
    }
}

std::vector<Object*> WithPathEnding(std::string_view names, Search search) {
    std::vector<Object*> found = AllObjects(search);
    std::erase_if(found, [names](const Object* object) { return !PathEndsWith(*object, names); });
    return found;
}

std::vector<Object*> WithText(std::string_view words) {
    std::vector<Object*> equal, holding;
    for (Text* text : AllScenes().FindComponents<Text>()) {
        const std::string shown = ShownText(*text);
        // Exact matches win: with "Play" and "Play again" on the screen, "Play" finds only the
        // first. Text that merely contains the words counts when no text equals them.
        if (shown.find(words) != std::string::npos) (shown == words ? equal : holding).push_back(&text->GetObject());
    }
    return equal.empty() ? holding : equal;
}

/// A grid over the box, from its middle outwards.
std::vector<Vec2> ProbePoints(const Rect& bounds) {
    std::vector<Vec2> points;
    for (int i = 0; i < PROBES_PER_SIDE * PROBES_PER_SIDE; ++i) {
        const Vec2 cell(i % PROBES_PER_SIDE, i / PROBES_PER_SIDE);
        // Takes the middle of each cell, so no probe lies on the edge of the box. For i = 10 the
        // cell is (1, 1), a sixth of the way along both sides.
        points.push_back(bounds.min + bounds.Size() * (cell + 0.5f) / static_cast<float>(PROBES_PER_SIDE));
    }
    // Many points are equally far from the middle; a stable sort keeps them in grid order, so the
    // choice is the same each time.
    std::ranges::stable_sort(points, {}, [&bounds](Vec2 point) { return glm::distance(point, bounds.Center()); });
    return points;
}

}  // namespace

std::vector<Object*> AllObjects(Search search) {
    std::vector<Object*> found;
    // The roots themselves are not listed, only what is under them.
    for (const TreeRoot& root : AllScenes().Roots()) CollectUnder(*root, search, found);
    return found;
}

std::vector<Thing> Survey() {
    std::vector<Thing> things;
    for (Transform* transform : AllScenes().FindComponents<Transform>()) {
        Object& object = transform->GetObject();
        Text* text = object.GetComponent<Text>();
        // Keeps controls, with or without text, and other objects only if they have visible text
        // of their own.
        if (!IsControl(object) && (!text || ShownText(*text).empty())) continue;
        if (const std::optional<Rect> bounds = BoundsOf(object)) {
            things.push_back({&object, TextOf(object), *bounds, IsInteractable(object) && ReachablePoint(object)});
        }
    }
    return things;
}

std::string DescribeScreen() {
    std::string lines;
    const std::vector<Thing> things = Survey();
    for (size_t i = 0; i < std::min(things.size(), MOST_THINGS_LISTED); ++i) {
        // Counts back from the end: of 100 things, those from 99 down to 60 are listed.
        const Thing& thing = things[things.size() - 1 - i];  // What came last is mostly in front.
        lines +=
            fmt::format("\n  {}{}", thing.object->Path(), thing.text.empty() ? "" : fmt::format(" {:?}", thing.text));
    }
    return lines.empty() ? " nothing" : lines;
}

std::optional<Rect> BoundsOf(const Object& object) {
    std::optional<Rect> all;
    for (Graphic* graphic : object.GetComponentsInChildren<Graphic>()) {
        const std::optional<Rect> shown = VisibleScreenBounds(*graphic);
        // Grows the box to hold each visible graphic: (0, 0) to (10, 10) and (5, 5) to (30, 8)
        // give (0, 0) to (30, 10). With none visible there is no box.
        if (shown) all = all ? Rect{glm::min(all->min, shown->min), glm::max(all->max, shown->max)} : *shown;
    }
    return all;
}

std::string TextOf(const Object& object) {
    std::string lines;
    for (Text* text : object.GetComponentsInChildren<Text>()) {
        const std::string shown = ShownText(*text);
        if (!shown.empty()) lines += (lines.empty() ? "" : "\n") + shown;
    }
    return lines;
}

bool IsControl(Object& object) {
    return ControlOf(&object) == &object;
}

bool IsInteractable(Object& object) {
    return PointerTarget::Of(object).isInteractable;
}

std::vector<Object*> FindAll(std::string_view target) {
    const size_t mark = target.rfind('#');
    // "Row#2" means the second match for "Row". If what follows the last mark is no number, or is
    // beyond the matches, the whole target is searched for as it stands, so a shown text such as
    // "Level #3" can still be found.
    if (const auto place =
            mark == std::string_view::npos ? std::nullopt : NumberText::ParseInt(target.substr(mark + 1))) {
        const std::vector<Object*> all = FindAll(target.substr(0, mark));
        if (*place >= 1 && *place <= std::ssize(all)) return {all[*place - 1]};
    }
    std::vector<Object*> found = WithPathEnding(target, Search::ActiveOnly);
    std::erase_if(found, [](const Object* object) { return !BoundsOf(*object); });
    // An empty target is kept from the search by text, since every text contains it.
    return found.empty() && !target.empty() ? WithText(target) : found;
}

Object& Find(std::string_view target) {
    const std::vector<Object*> found = FindAll(target);
    if (found.size() == 1) return *found[0];
    if (found.empty()) {
        // Searches again with inactive objects, only to tell a hidden object from a missing one.
        // This goes by path alone, so words that are not shown are reported as not there.
        const bool exists = !WithPathEnding(target, Search::IncludeInactive).empty();
        throw std::runtime_error(
            fmt::format("'{}' is {}; the screen shows:{}", target, exists ? "hidden" : "not there", DescribeScreen()));
    }
    std::string paths;
    for (const Object* object : found) paths += "\n  " + object->Path();
    throw std::runtime_error(fmt::format("'{}' is ambiguous:{}", target, paths));
}

// Returns the probe nearest the middle at which the pointer would reach the object's own control,
// or nothing if the object is out of reach.
std::optional<Vec2> ReachablePoint(Object& object) {
    const std::optional<Rect> bounds = BoundsOf(object);
    if (!bounds) return std::nullopt;
    const Object* control = ControlOf(&object);
    std::optional<Vec2> onInnerControl;
    for (const Vec2& point : ProbePoints(*bounds)) {
        Object* front = PointerTarget::At(point).hit;
        if (!front) continue;
        const bool isInside = front->IsSelfOrUnder(object);
        // A label need not take the pointer itself: the face of its control, behind it, does as well.
        const bool isOwnFace = control && !IsControl(object) && front->IsSelfOrUnder(*control);
        // What is hit must pass the pointer to the same control as the object does. A button
        // inside a list row is within the row, but a click there would go to the button.
        if ((isInside || isOwnFace) && ControlOf(front) == control) return point;
        // Remembered as a second choice, for an object whose reachable parts all belong to
        // controls inside it. It is used only after every probe has failed to find a direct point.
        if (isInside && !onInnerControl) onInnerControl = point;
    }
    return onInnerControl;
}

Vec2 PointOn(Object& object) {
    if (const std::optional<Vec2> point = ReachablePoint(object)) return *point;
    const std::optional<Rect> bounds = BoundsOf(object);
    if (!bounds) throw std::runtime_error(fmt::format("'{}' is hidden", object.Path()));
    // The probes have all failed by now; what lies at the middle is looked up only to name it in
    // the message.
    const Object* front = PointerTarget::At(bounds->Center()).hit;
    throw std::runtime_error(front ? fmt::format("'{}' is covered by '{}'", object.Path(), front->Path())
                                   : fmt::format("'{}' does not take the pointer", object.Path()));
}

}  // namespace Playtest::Sight
