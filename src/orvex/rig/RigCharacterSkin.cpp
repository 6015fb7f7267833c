/*
 * Turns a recipe of skin names into one merged skin, and settles the random parts of a recipe
 * beforehand. CreateSkin rolls the choices once and returns a new recipe with plain attachment
 * names; BuildSkin then layers those names on each call, so a change of expression does not roll
 * the attachments again. Skins are looked up in skeletonDataAsset, which must be set before
 * BuildSkin runs. CheckSkins reports as errors the names that BuildSkin would leave out.
 */
#include "orvex/rig/RigCharacterSkin.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"
#include "engine/rig/RigDefinition.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/random/RandomEngine.h"

namespace Orvex {

void RigCharacterSkin::RandomAttachment::Describe(Engine::Type<RandomAttachment>& type) {
    type.Field("attachmentName", &RandomAttachment::attachmentName)
        .Field("chance", &RandomAttachment::chance)
        .Field("skinAttachmentList", &RandomAttachment::skinAttachmentList);
}

// The roll comes first, so a choice that fails it does not reach the selection under
// attachmentName. A roll of 40 passes a chance of 40 and fails one of 39; a failed roll or an
// empty list gives an empty string.
std::string RigCharacterSkin::RandomAttachment::GetRandomAttachment(bool excludeLastItem) const {
    const int roll = Engine::Random().Range(0, 100);
    if (static_cast<float>(roll) > chance || skinAttachmentList.empty()) return {};
    return RandomEngine::SelectRandomItem(skinAttachmentList, attachmentName, excludeLastItem);
}

void RigCharacterSkin::Describe(Engine::Type<RigCharacterSkin>& type) {
    type.Field("skeletonDataAsset", &RigCharacterSkin::skeletonDataAsset)
        .Field("baseSkin", &RigCharacterSkin::baseSkin)
        .Field("useRandomAttachment", &RigCharacterSkin::useRandomAttachment)
        .Field("excludeLastSelectedItem", &RigCharacterSkin::excludeLastSelectedItem)
        .Field("randomAttachmentList", &RigCharacterSkin::randomAttachmentList)
        .Field("skinAttachmentList", &RigCharacterSkin::skinAttachmentList)
        .Rule(&RigCharacterSkin::CheckSkins);
}

Engine::RigSkin RigCharacterSkin::BuildSkin(std::string_view expression) const {
    Engine::RigSkin look;
    MergeSkin(look, baseSkin);
    if (!skeletonDataAsset->FindSkin(expression)) {
        if (showDebug) {
            DebugManager::LogWarning(fmt::format("Fallback into Expression Idle, because expression {} not found in {}",
                                                 expression, skeletonDataAsset->Name()));
        }
        // MergeSkin looks this name up again, so a rig that lacks it too gets no expression layer,
        // and the attachments still follow.
        expression = "Idle";
    }
    MergeSkin(look, expression);
    for (const std::string& attachment : skinAttachmentList) MergeSkin(look, attachment);
    return look;
}

std::shared_ptr<RigCharacterSkin> RigCharacterSkin::CreateSkin() const {
    auto skin = std::make_shared<RigCharacterSkin>();
    skin->skeletonDataAsset = skeletonDataAsset;
    skin->baseSkin = baseSkin;
    // With random choices on, the fixed list is not carried over: the new recipe holds only what
    // was rolled. showDebug is not copied in either case and stays false until a display takes the
    // recipe.
    if (!useRandomAttachment) {
        skin->skinAttachmentList = skinAttachmentList;
        return skin;
    }
    for (const RandomAttachment& choice : randomAttachmentList) {
        std::string attachment = choice.GetRandomAttachment(excludeLastSelectedItem);
        // An empty result means that the choice gave nothing this time; if it were kept, BuildSkin
        // would look up a skin without a name.
        if (!attachment.empty()) skin->skinAttachmentList.push_back(std::move(attachment));
    }
    return skin;
}

void RigCharacterSkin::MergeSkin(Engine::RigSkin& look, std::string_view name) const {
    if (const Engine::RigSkin* skin = skeletonDataAsset->FindSkin(name)) {
        look.Merge(*skin);
    } else if (showDebug) {
        DebugManager::LogWarning(fmt::format("Skin attachment {} not found in {}", name, skeletonDataAsset->Name()));
    }
}

void RigCharacterSkin::CheckSkins(Engine::Findings& findings) const {
    if (!IsValid()) return;
    const auto check = [&](const std::string& name, std::string_view field) {
        if (!name.empty() && !skeletonDataAsset->FindSkin(name))
            findings.Error(fmt::format("{} has no skin '{}'", skeletonDataAsset->Name(), name), field);
    };
    check(baseSkin, "baseSkin");
    for (const std::string& name : skinAttachmentList) check(name, "skinAttachmentList");
    for (const RandomAttachment& choice : randomAttachmentList) {
        for (const std::string& name : choice.skinAttachmentList) check(name, "randomAttachmentList");
    }
}

}  // namespace Orvex
