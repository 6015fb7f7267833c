/*
 * Reads and changes cameras, transforms and labels through free functions that keep nothing
 * between calls. GetFitText and GetTextOverflow cut the label's source at one shared byte offset,
 * so the two results joined give back the whole source. The fixed colour helpers all go through
 * ColoredText to Utils::GetColoredString, and the path of a component extends the path of its
 * transform.
 */
#include "orvex/utility/ExtensionMethods.h"

#include "engine/core/Application.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/Utils.h"

namespace Orvex::ExtensionMethods {

using Engine::Vec2;

namespace {

/// The byte of the label's source at which what does not fit begins; its length when everything fits.
size_t OverflowOffset(Engine::Text& label) {
    // The cut falls at the start of the laid-out line that holds the first overflowing character,
    // so that whole line counts as overflow. The line's position counts characters and is turned
    // into bytes, since substr would otherwise split or misplace multi-byte text.
    const Engine::TextLayout& layout = label.Layout();
    if (layout.FirstOverflowIndex() < 0) return label.GetText().size();
    const Engine::TextLine& firstBelow = layout.Lines()[layout.LineOf(layout.FirstOverflowIndex())];
    return Engine::Utf8::OffsetOf(label.GetText(), firstBelow.sourceFirst);
}

}  // namespace

Engine::Rect OrthographicRect(const Engine::Camera& camera) {
    if (!camera.IsOrthographic()) {
        DebugManager::Log(fmt::format("The camera {0} is not Orthographic!", camera.GetObject().Name()), &camera);
        return {};
    }
    const Vec2 screen = Engine::Service<Engine::Screen>().Size();
    // OrthographicSize is half the visible height, so only the width is scaled by the aspect: size
    // 5 on a 1920 by 1080 screen gives about 8.89 by 5.
    const Vec2 halfSize = camera.OrthographicSize() * Vec2(screen.x / screen.y, 1);
    const Vec2 center = camera.GetTransform().WorldPosition();
    return {center - halfSize, center + halfSize};
}

void SetRectTransformSameAs(Engine::Transform& original, const Engine::Transform& target) {
    original.SetSizeDelta(target.SizeDelta());
    original.SetPivot(target.Pivot());
    original.SetAnchors(target.AnchorMin(), target.AnchorMax());
    original.SetAnchoredPosition(target.AnchoredPosition());
    original.SetLocalScale(target.LocalScale());
}

void ResetTransformation(Engine::Transform& transform) {
    // Only the position is in world space. Rotation and scale are local, so a turned or scaled
    // parent still shows through.
    transform.SetWorldPosition({0, 0});
    transform.SetLocalRotation(0);
    transform.SetLocalScale({1, 1});
}

std::string GetHierarchyPath(const Engine::Transform& current) {
    return "/" + current.GetObject().Path();
}

std::string GetHierarchyPath(const Engine::Component& component) {
    // typeid on the reference yields the runtime type, so the path ends in the derived class and
    // not in Component.
    return GetHierarchyPath(component.GetTransform()) + "/" + Engine::FullTypeName(typeid(component));
}

std::string ColoredText(std::string_view text, Engine::Color color) {
    return Utils::GetColoredString(text, color);
}

std::string ColorRed(std::string_view text) {
    return ColoredText(text, {1, 0, 0});
}

std::string ColorBlue(std::string_view text) {
    return ColoredText(text, {0, 0, 1});
}

std::string ColorYellow(std::string_view text) {
    return ColoredText(text, Utils::YELLOW);
}

std::string ColorGreen(std::string_view text) {
    return ColoredText(text, {0, 1, 0});
}

bool IsTextOverflow(Engine::Text& label) {
    return label.Layout().IsOverflowing();
}

std::string GetTextOverflow(Engine::Text& label) {
    return label.GetText().substr(OverflowOffset(label));
}

std::string GetFitText(Engine::Text& label) {
    return label.GetText().substr(0, OverflowOffset(label));
}

}  // namespace Orvex::ExtensionMethods
