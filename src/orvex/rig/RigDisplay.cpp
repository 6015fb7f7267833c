/*
 * Keeps a character's recipe and short expression name, and derives the expression's full skin
 * name when a rig is dressed. Initialize stores both and rebuilds, while the setters change one
 * and hand the recipe to SetCharacterSkin, which a subclass supplies. The expression's group comes
 * from the base skin, so a new base skin can also change which expression skin is looked up.
 */
#include "orvex/rig/RigDisplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "orvex/utility/TextUtils.h"

namespace Orvex {
namespace {

constexpr char SEPARATOR = '/';

/// Takes the first segment off a path.
std::string_view TakeSegment(std::string_view& path) {
    const std::string_view segment = path.substr(0, path.find(SEPARATOR));
    // The separator goes too, but the last segment has none, so the cut is capped at the path's
    // length: "Driver/Male" gives "Driver" and leaves "Male", which then gives "Male" and leaves
    // nothing.
    path.remove_prefix(std::min(segment.size() + 1, path.size()));
    return segment;
}

}  // namespace

void RigDisplay::Describe(Engine::Type<RigDisplay>& type) {
    type.Field("defaultSkin", &RigDisplay::defaultSkin)
        .Field("showDebug", &RigDisplay::showDebug)
        .Action("SetExpression", &RigDisplay::SetExpression)
        .Action("SetBaseSkin", &RigDisplay::SetBaseSkin)
        .Action("ForceRebuild", &RigDisplay::ForceRebuild);
}

void RigDisplay::Initialize(std::shared_ptr<RigCharacterSkin> skin, std::string expression) {
    TakeRecipe(std::move(skin));
    currentExpression = std::move(expression);
    ForceRebuild();
}

void RigDisplay::SetExpression(std::string expression) {
    if (!canChangeExpression) return;
    currentExpression = std::move(expression);
    // Without a recipe the name is still kept, for a recipe that SetCharacterSkin brings later.
    if (currentSkin) SetCharacterSkin(currentSkin);
}

void RigDisplay::SetBaseSkin(std::string baseSkin) {
    if (!currentSkin) return;
    currentSkin->baseSkin = std::move(baseSkin);
    SetCharacterSkin(currentSkin);
}

std::string RigDisplay::GetBaseSkin() const {
    return currentSkin ? currentSkin->baseSkin : "";
}

std::string RigDisplay::GetShortExpression(std::string_view expression) {
    // The loop consumes a copy, so the fallback below still starts at the first segment.
    // "Driver/Male/Expression/Happy" passes two segments, matches the third and returns "Happy".
    for (std::string_view rest = expression; !rest.empty();) {
        if (TakeSegment(rest) == EXPRESSION_GROUP) return std::string(TakeSegment(rest));
    }
    return std::string(TakeSegment(expression));
}

void RigDisplay::OnCreated() {
    if (defaultSkin && defaultSkin->IsValid()) Initialize(defaultSkin, "Idle");
}

std::string RigDisplay::GetSkinGroup() const {
    const std::string baseSkin = GetBaseSkin();
    // In a name without a separator, rfind gives npos and adding 1 wraps it to 0, so the whole
    // name is removed and the group is empty.
    return TextUtils::Replace(baseSkin, baseSkin.substr(baseSkin.rfind(SEPARATOR) + 1), "");
}

std::string RigDisplay::GetExpression() const {
    std::string group = GetSkinGroup();
    group.erase(group.find_last_not_of(SEPARATOR) + 1);
    group.erase(0, group.find_first_not_of(SEPARATOR));
    return fmt::format("{}/{}/{}", group, EXPRESSION_GROUP, currentExpression);
}

void RigDisplay::TakeRecipe(std::shared_ptr<RigCharacterSkin> skin) {
    currentSkin = std::move(skin);
    if (currentSkin) currentSkin->showDebug = showDebug;
}

void RigDisplay::Dress(Engine::Rig& rig) const {
    if (currentSkin && currentSkin->skeletonDataAsset) rig.SetSkin(currentSkin->BuildSkin(GetExpression()));
}

}  // namespace Orvex
