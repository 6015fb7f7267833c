/*
 * Builds skins from their authored nodes. Each starts from its includes, lays its own entries over
 * them and at last swaps its sprites for a variant. Read and Include call each other; `skins`
 * keeps what is finished so that it is not built again, and `unfinished` holds the chain that
 * reveals a circle. Names are checked against the definition, so its bones and slots must be read
 * first.
 */
#include "engine/rig/SkinReader.h"

#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/rig/RigDefinition.h"

namespace Engine {
namespace {

/// A mistake in one node is logged and does not keep the rest from being read.
template <class Step>
void AttemptEach(const std::vector<Node>& nodes, Step step) {
    for (const Node& node : nodes) Reader().Attempt([&] { step(node); });
}

}  // namespace

SkinReader::SkinReader(const RigDefinition& definition, const Node& section, std::string art)
    : definition(definition), section(section), art(std::move(art)) {}

// Moves the result out, so a reader serves for one call.
RigSkin::ByName<RigSkin> SkinReader::ReadAll() {
    AttemptEach(section.Entries(), [this](const Node& node) { Read(node); });
    return std::move(skins);
}

const RigSkin& SkinReader::Read(const Node& node) {
    // An earlier skin may have included this one already.
    if (const auto known = skins.find(node.key); known != skins.end()) return known->second;
    const std::vector<Node>& entries = node.Entries();

    RigSkin skin;
    if (const Node* includes = node.Find("include")) {
        const std::vector<Node>& names = includes->Items();
        // Stands after `Items`, so that a throw there cannot leave the node on the chain. Mistakes
        // in the includes are caught one by one, so the pop is reached.
        unfinished.push_back(&node);
        AttemptEach(names, [&](const Node& name) { Include(skin, name); });
        unfinished.pop_back();
    }
    // Own entries win over the includes wherever "include" stands in the node, and later includes
    // win over earlier ones.
    AttemptEach(entries, [&](const Node& entry) { ReadEntry(skin, entry, node); });
    // Comes last so that it also reaches pictures taken from includes.
    if (const Node* variant = node.Find("variant")) TakeVariant(skin, *variant);
    // The reference stays good while further skins are added, as a map does not move its values.
    return skins[node.key] = std::move(skin);
}

void SkinReader::Include(RigSkin& skin, const Node& name) {
    const Node* included = section.Find(name.Text());
    if (!included) name.Fail(fmt::format("unknown skin '{}'", name.text));
    // If a includes b and b includes a, the chain is [a, b] when a turns up again, and the name in
    // b fails instead of recursing without end.
    if (std::ranges::count(unfinished, included) > 0)
        name.Fail(fmt::format("the skin '{}' includes itself", name.text));
    skin.Merge(Read(*included));
}

void SkinReader::ReadEntry(RigSkin& skin, const Node& entry, const Node& node) const {
    if (entry.key == "fill") {
        // Under "fill" one text is both the place and the sprite's name: "head" puts the sprite
        // "head" in the slot "head".
        AttemptEach(entry.Items(), [&](const Node& slot) { SetPicture(skin, slot.Text(), slot, node); });
    } else if (entry.key == "tint") {
        AttemptEach(entry.Entries(), [&](const Node& tint) { ReadTint(skin, tint); });
    } else if (entry.key == "joints") {
        AttemptEach(entry.Entries(), [&](const Node& joint) { ReadJoint(skin, joint); });
    } else if (entry.key != "include" && entry.key != "variant" && entry.key != "art") {
        // Any key without a meaning of its own is taken as a place for a picture.
        SetPicture(skin, entry.key, entry, node);
    }
}

void SkinReader::ReadTint(RigSkin& skin, const Node& entry) const {
    // The key may be a tint that slots share. Otherwise it must be a slot, and SlotNamed is called
    // just to throw if it is not.
    if (std::ranges::count(definition.Slots(), entry.key, &RigDefinition::Slot::sharedTint) == 0) {
        definition.SlotNamed(entry.key, entry);
    }
    Reader().Read(skin.tints[entry.key], entry);
}

void SkinReader::ReadJoint(RigSkin& skin, const Node& entry) const {
    definition.BoneNamed(entry.key, entry);
    Vec2 joint{0};
    Reader().Read(joint, entry);
    skin.joints[entry.key] = definition.FromDrawing(joint);
}

// Splits the place at its first dot: "hand.fist" is the picture "fist" of the slot "hand", and
// plain "hand" is its main picture.
void SkinReader::SetPicture(RigSkin& skin, const std::string& place, const Node& spriteName, const Node& node) const {
    const size_t dot = place.find('.');
    const std::string slot = place.substr(0, dot);
    const std::string picture = dot == std::string::npos ? std::string(MAIN_PICTURE) : place.substr(dot + 1);
    definition.SlotNamed(slot, spriteName);

    const Sprite* sprite = nullptr;
    // The name for nothing stores a null sprite, which hides a picture that came from an include.
    if (std::string name = spriteName.Text(); name != NO_PICTURE) {
        const Node* ownArt = node.Find("art");
        // With the art "knight", "hand" becomes "knight/hand". The skin's own "art" goes before
        // the definition's.
        if (name.find('/') == std::string::npos) name = (ownArt ? ownArt->Text() : art) + "/" + name;
        sprite = Assets().Find<Sprite>(name);
        if (!sprite) spriteName.Fail(fmt::format("unknown Sprite '{}'", name));
    }
    skin.pictures[slot][picture] = sprite;
}

// For the variant "gold", both "knight/hand" and "knight/hand@old" look for "knight/hand@gold". A
// sprite without such a variant is kept.
void SkinReader::TakeVariant(RigSkin& skin, const Node& variant) {
    for (auto& [slot, pictures] : skin.pictures) {
        for (auto& [picture, sprite] : pictures) {
            if (!sprite) continue;
            const std::string plainName = sprite->Name().substr(0, sprite->Name().find('@'));
            if (const Sprite* cut = Assets().Find<Sprite>(plainName + "@" + variant.Text())) sprite = cut;
        }
    }
}

}  // namespace Engine
