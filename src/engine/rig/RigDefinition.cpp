/*
 * Turns the authored sections of a rig into bones, slots, skins and animations, and answers
 * lookups by name afterwards. OnLoaded drives the reading in a fixed order, because sections name
 * things from earlier ones: slots name bones, skins name both, and animations are built against
 * this definition. Names end up as indices into `bones` and `slots` or as pointers into `skins`
 * and `animations`, so these containers must stay unchanged while such results are in use.
 */
#include "engine/rig/RigDefinition.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/rig/SkinReader.h"

namespace Engine {
namespace {

// Gives the position of the first part with that name, so of two parts with one name the later is
// not found.
template <class Part>
std::optional<size_t> IndexOf(const std::vector<Part>& parts, std::string_view name) {
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found == parts.end() ? std::nullopt : std::optional<size_t>(found - parts.begin());
}

}  // namespace

ENGINE_REGISTER(RigDefinition);

// The sections are taken over as plain nodes here. OnLoaded gives them their meaning later.
void RigDefinition::Describe(Type<RigDefinition>& type) {
    type.Field("art", &RigDefinition::art)
        .Required("origin", &RigDefinition::origin)
        .Required("bones", &RigDefinition::boneSection)
        .Required("slots", &RigDefinition::slotSection)
        .Field("skin", &RigDefinition::initialSkin)
        .Field("skins", &RigDefinition::skinSection)
        .Field("ambient", &RigDefinition::ambientSection)
        .Field("animations", &RigDefinition::animationSection)
        .Rule(&RigDefinition::CheckInitialSkin);
}

std::optional<size_t> RigDefinition::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

std::optional<size_t> RigDefinition::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

// The pointer aims into a map and stays good while other skins are added.
const RigSkin* RigDefinition::FindSkin(std::string_view name) const {
    const auto found = skins.find(name);
    return found == skins.end() ? nullptr : &found->second;
}

// The pointer aims into the vector and is good only until `animations` grows.
const RigAnimation* RigDefinition::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &RigAnimation::Name);
    return found == animations.end() ? nullptr : &*found;
}

// Searches the result before adding, so sprites on pages A, B and A give [A, B]. Emptied pictures
// have no sprite and are skipped.
std::vector<const Texture*> RigDefinition::Pages() const {
    std::vector<const Texture*> pages;
    for (const auto& [skinName, skin] : skins) {
        for (const auto& [slot, pictures] : skin.pictures) {
            for (const auto& [picture, sprite] : pictures) {
                if (sprite && std::ranges::find(pages, &sprite->GetTexture()) == pages.end()) {
                    pages.push_back(&sprite->GetTexture());
                }
            }
        }
    }
    return pages;
}

// `Fail` throws, so the last line is reached only with a value.
size_t RigDefinition::BoneNamed(std::string_view name, const Node& where) const {
    const std::optional<size_t> bone = FindBone(name);
    if (!bone) where.Fail(fmt::format("unknown bone '{}'", name));
    return *bone;
}

size_t RigDefinition::SlotNamed(std::string_view name, const Node& where) const {
    const std::optional<size_t> slot = FindSlot(name);
    if (!slot) where.Fail(fmt::format("unknown slot '{}'", name));
    return *slot;
}

// The main picture and the name for nothing pass for any slot. Another name passes if at least one
// skin has it for this slot, even if that is not the skin worn later. `skins` must be filled
// before this is called.
const std::string& RigDefinition::PictureNamed(std::string_view slot, const Node& where) const {
    const std::string& name = where.Text();
    const auto hasIt = [&](const auto& entry) {
        const auto pictures = entry.second.pictures.find(slot);
        return pictures != entry.second.pictures.end() && pictures->second.contains(name);
    };
    if (name != MAIN_PICTURE && name != NO_PICTURE && std::ranges::none_of(skins, hasIt)) {
        where.Fail(fmt::format("no skin has the picture '{}.{}'", slot, name));
    }
    return name;
}

void RigDefinition::OnLoaded() {
    Reader reader;
    // Bones are added one by one, so a bone can name only a parent that stands before it.
    for (const Node& node : boneSection.Entries()) reader.Attempt([&] { ReadBone(node); });
    for (const Node& node : slotSection.Entries()) reader.Attempt([&] { ReadSlot(node); });
    skins = SkinReader(*this, skinSection, art).ReadAll();
    // A second pass over the slots, since "show" can be checked only once the skins are known.
    // ReadSlot has already stored the name; this merely reports one that no skin has.
    for (const Node& node : slotSection.Entries()) {
        if (const Node* picture = node.Find("show")) reader.Attempt([&] { PictureNamed(node.key, *picture); });
    }
    for (const Node& node : animationSection.Entries()) reader.Attempt([&] { animations.emplace_back(node, *this); });
    // Comes last because it stores pointers into `animations`, which would dangle if that vector
    // still grew.
    for (const Node& name : ambientSection.Items()) reader.Attempt([&] { ReadAmbient(name); });
}

// With the origin at (100, 200), the entry [130, 150] gives the joint (30, 50). The parent is
// looked up before the bone is added, so its index is smaller than the bone's own, and RigFigure
// can place bones in a single pass.
void RigDefinition::ReadBone(const Node& node) {
    const std::vector<Node>& items = node.Items();
    if (items.size() != 2 && items.size() != 3) node.Fail("expected [x, y] or [x, y, parent]");
    Bone bone{node.key, FromDrawing({items[0].Float(), items[1].Float()})};
    if (items.size() == 3) bone.parent = BoneNamed(items[2].Text(), node);
    bones.push_back(std::move(bone));
}

// A slot is either just the name of its bone or a map with "bone" and further fields. The bone is
// resolved before the slot is added, so an unknown one leaves no slot behind, while a mistake in a
// later field leaves the slot with what was read so far.
void RigDefinition::ReadSlot(const Node& node) {
    Slot& slot = slots.emplace_back(Slot{node.key, BoneNamed((node.IsMap() ? node.At("bone") : node).Text(), node)});
    for (const Node& entry : node.children) {
        if (entry.key == "show") {
            slot.picture = entry.Text();
        } else if (entry.key == "tint" && IsSharedTint(entry.Text())) {
            // A tint that some skin defines is kept by name for RigFigure to look up in the worn
            // skin; other text is read as a colour below.
            slot.sharedTint = entry.Text();
        } else if (entry.key == "tint") {
            Reader().Read(slot.tint, entry);
        } else if (entry.key != "bone") {
            entry.Fail(fmt::format("a slot has no field '{}'", entry.key));
        }
    }
}

void RigDefinition::ReadAmbient(const Node& name) {
    const RigAnimation* animation = FindAnimation(name.Text());
    if (!animation) name.Fail(fmt::format("unknown animation '{}'", name.text));
    // A name listed twice is added twice.
    ambientAnimations.push_back(animation);
}

// Searches the authored nodes rather than `skins`, which is still empty while the slots are read.
bool RigDefinition::IsSharedTint(std::string_view name) const {
    return std::ranges::any_of(skinSection.children, [name](const Node& skin) {
        const Node* tints = skin.Find("tint");
        return tints && tints->Find(name);
    });
}

// No initial skin at all is allowed. The name is looked up in `skins`, so this can judge it only
// once they are read.
void RigDefinition::CheckInitialSkin(Findings& findings) const {
    if (!initialSkin.empty() && !FindSkin(initialSkin)) {
        findings.Error(fmt::format("unknown skin '{}'", initialSkin), "skin");
    }
}

}  // namespace Engine
