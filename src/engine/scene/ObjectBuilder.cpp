/*
 * Turns expanded YAML descriptions into dormant trees of objects, and can check all scenes and
 * templates the same way. A description is walked depth first: pose, then properties and
 * components, then children. Each component is queued beside the node that describes it, and its
 * fields are filled from that queue later, so the nodes must outlive that second step. Small
 * entries are read under their own `Attempt`, so that a mistake in one does not lose the rest of
 * the tree.
 */
#include "engine/scene/ObjectBuilder.h"

#include <fmt/format.h>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cctype>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFiles.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateExpander.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr std::string_view EXTENSION = ".yaml";
// The order matters to `Build`, which applies the keys as listed here. "pivot" follows "anchor"
// because a named anchor sets a pivot too, and "margin" follows the four entries whose results it
// reads or overwrites.
constexpr std::string_view POSE_KEYS[] = {"anchor", "pivot", "size", "position", "margin", "rotation", "scale"};

struct NamedAnchor {
    std::string_view name;
    float left, bottom, right, top;
};

constexpr NamedAnchor NAMED_ANCHORS[] = {
    {"top-left", 0, 1, 0, 1},    {"top", 0.5, 1, 0.5, 1},        {"top-right", 1, 1, 1, 1},
    {"left", 0, 0.5, 0, 0.5},    {"center", 0.5, 0.5, 0.5, 0.5}, {"right", 1, 0.5, 1, 0.5},
    {"bottom-left", 0, 0, 0, 0}, {"bottom", 0.5, 0, 0.5, 0},     {"bottom-right", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},        {"fill-x", 0, 0.5, 1, 0.5},     {"fill-y", 0.5, 0, 0.5, 1},
    {"fill-top", 0, 1, 1, 1},    {"fill-bottom", 0, 0, 1, 0},    {"fill-left", 0, 0, 0, 1},
    {"fill-right", 1, 0, 1, 1},
};

/// The templates that a field names, which must be whole on their own.
struct StandaloneTemplates {
    // Held by a service, so the list outlives any one builder: names noted while one tree is
    // checked are still there for `CheckAll` to work through.
    std::vector<std::string> names;
};

template <class V>
V ReadValue(const Node& node) {
    V value;
    Reader().Read(value, node);
    return value;
}

// Two values are one point, used as both corners, so nothing stretches. A single word is looked up
// by name: "fill-x" gives (0, 0.5) to (1, 0.5), which stretches across but not upwards. Anything
// else is read as a full rectangle.
Rect ReadAnchors(const Node& node) {
    if (node.children.size() == 2) return {ReadValue<Vec2>(node), ReadValue<Vec2>(node)};
    if (!node.IsScalar()) return ReadValue<Rect>(node);
    const auto* anchor = std::ranges::find(NAMED_ANCHORS, node.text, &NamedAnchor::name);
    if (anchor == std::end(NAMED_ANCHORS)) node.Fail(fmt::format("unknown anchor '{}'", node.text));
    return {{anchor->left, anchor->bottom}, {anchor->right, anchor->top}};
}

/// Insets the rectangle from its anchors, along the axes on which it stretches.
void ApplyMargin(Transform& transform, const Node& node) {
    Vec2 low, high;
    // Four values run left, top, right, bottom, while `low` holds left and bottom and `high` right
    // and top. Otherwise one pair serves both sides.
    if (node.children.size() == 4) {
        low = {node.children[0].Float(), node.children[3].Float()};
        high = {node.children[2].Float(), node.children[1].Float()};
    } else {
        low = high = ReadValue<Vec2>(node);
    }
    // 1 on an axis whose anchors differ and 0 where they coincide, so a margin leaves size and
    // position alone on an axis that does not stretch.
    const Vec2 stretches(glm::notEqual(transform.AnchorMin(), transform.AnchorMax()));
    const Vec2 pivot = transform.Pivot();
    // With "fill", a centred pivot and margins 10, 20, 30, 40, `low` is (10, 40) and `high` is
    // (30, 20). The size delta becomes (-40, -60) and the position moves by (-10, 10), half the
    // difference of opposite margins, because the pivot lies halfway.
    transform.SetSizeDelta(glm::mix(transform.SizeDelta(), -(low + high), stretches));
    transform.SetAnchoredPosition(transform.AnchoredPosition() + (low * (1.0f - pivot) - high * pivot) * stretches);
}

void ReadPoseEntry(Transform& transform, const Node& entry) {
    if (entry.key == "anchor") {
        const Rect anchors = ReadAnchors(entry);
        transform.SetAnchors(anchors.min, anchors.max);
        // A named anchor brings its pivot along: "top-left" gives (0, 1) and "fill" gives (0.5,
        // 0.5). Anchors written as numbers leave the pivot as it was.
        if (entry.IsScalar()) transform.SetPivot(anchors.Center());
    }
    if (entry.key == "pivot") transform.SetPivot(ReadAnchors(entry).Center());
    if (entry.key == "size") transform.SetSizeDelta(ReadValue<Vec2>(entry));
    if (entry.key == "position") transform.SetAnchoredPosition(ReadValue<Vec2>(entry));
    if (entry.key == "margin") ApplyMargin(transform, entry);
    if (entry.key == "rotation") transform.SetLocalRotation(entry.Float());
    if (entry.key == "scale") transform.SetLocalScale(ReadValue<Vec2>(entry));
}

/// "ui/button" for "templates/ui/button.yaml".
std::vector<std::string> NamesIn(std::string_view folder) {
    std::vector<std::string> names = Files().List(folder, EXTENSION);
    // Cuts the folder, its slash and the extension: of the 24 characters in
    // "templates/ui/button.yaml", 9 are kept from position 10.
    for (std::string& name : names)
        name = name.substr(folder.size() + 1, name.size() - folder.size() - 1 - EXTENSION.size());
    return names;
}

}  // namespace

std::string ObjectBuilder::SceneFile(std::string_view name) {
    return fmt::format("scenes/{}{}", name, EXTENSION);
}

void ObjectBuilder::BuildScene(std::string_view name, Object& root) {
    const Node objects = Files().ReadYaml(SceneFile(name));
    for (const Node& object : objects.Items()) {
        // The expanded node is stored before it is built because `components` will point into it.
        // A deque keeps those pointers valid as more are appended, where a vector could move its
        // elements. An object that fails does not stop the ones after it.
        Reader().Attempt([&] { Build(descriptions.emplace_back(Service<TemplateExpander>().Expand(object)), root); });
    }
}

void ObjectBuilder::BuildTemplate(const std::string& name, Object& root) {
    Build(Service<TemplateExpander>().ExpandTemplate(name, SourceLocation(TemplateExpander::FileOf(name))), root);
    std::vector<std::string>& standalone = Service<StandaloneTemplates>().names;
    // Noted once, and in content mode alone: a template built as a fragment makes no claim to be
    // whole.
    if (mode == Reader::Mode::Content && std::ranges::find(standalone, name) == standalone.end())
        standalone.push_back(name);
}

// Call it after the last build, since a reference may lead to an object that is made late. Each
// reader starts from the component's own object, and a failed record does not keep the next from
// being read.
void ObjectBuilder::ReadFields() const {
    for (const auto& entry : components) {
        Component& component = *entry.first;
        Reader reader(&component.GetObject(), mode);
        reader.Attempt([&] { reader.ReadRecord(TypeInfo::Of(component), RecordOf(component), *entry.second); });
    }
}

void ObjectBuilder::CheckAll() {
    const auto check = [](Reader::Mode mode, const auto& build) {
        // Each check has its own inactive root, so no hook runs and the tree is gone when the
        // check ends. Fields are read even after a failed build, to report on whatever was made.
        const TreeRoot root("check");
        ObjectBuilder builder(mode);
        Reader().Attempt([&] { build(builder, *root); });
        builder.ReadFields();
        if (mode == Reader::Mode::Content) builder.RunRules();
    };
    for (const std::string& name : NamesIn("scenes")) {
        check(Reader::Mode::Content, [&](ObjectBuilder& builder, Object& root) { builder.BuildScene(name, root); });
    }
    const std::vector<std::string>& standalone = Service<StandaloneTemplates>().names;
    for (size_t i = 0; i < standalone.size(); ++i) {
        // A copy, because a growing vector may move its strings while the name is still in use.
        // The index and the fresh `size()` let the loop reach names added on the way.
        const std::string name = standalone[i];  // Checking one may add others.
        check(Reader::Mode::Content, [&](ObjectBuilder& builder, Object& root) { builder.BuildTemplate(name, root); });
    }
    for (const std::string& name : NamesIn("templates")) {
        // This pass must come last. What a scene or another template has already expanded was
        // checked there; the rest is read as fragments, without the components' rules.
        if (Service<TemplateExpander>().HasExpanded(name)) continue;
        check(Reader::Mode::Fragment, [&](ObjectBuilder& builder, Object& root) { builder.BuildTemplate(name, root); });
    }
    // `AddComponent` refuses a `Transform`, so a description cannot show that one is in use, and
    // it is noted by hand.
    for (const TypeInfo* implied : {&TypeOf<Transform>(), &TypeOf<TemplateAsset>()}) ContentCheck::NoteUse(*implied);
}

void ObjectBuilder::Build(const Node& description, Object& parent) {
    Reader reader;
    // The name stays "Object" unless the description gives one.
    Object& object = parent.AddDormantChild("Object");
    for (std::string_view key : POSE_KEYS) {  // In this order, whatever the file's: a margin builds on the others.
        const Node* entry = description.Find(key);
        if (entry && !entry->IsNull()) reader.Attempt([&] { ReadPoseEntry(object.GetTransform(), *entry); });
    }
    for (const Node& entry : description.children) reader.Attempt([&] { ReadProperty(object, entry); });
    if (const Node* children = description.Find("children")) {
        for (const Node& child : children->children) Build(child, object);
    }
}

// Writes the fields directly rather than through the setters, as the tree is still dormant;
// activity is worked out when its root is switched on. A capital first letter marks a component.
// Pose keys and "children" pass silently because `Build` handles them, and any other key is an
// error.
void ObjectBuilder::ReadProperty(Object& object, const Node& entry) {
    if (entry.key == "name") {
        // A '/' separates names in paths, so a name that held one could not be found by its path.
        if (entry.Text().empty() || entry.text.find('/') != std::string::npos)
            entry.Fail("a name cannot be empty or hold a '/'");
        object.name = entry.text;
    } else if (entry.key == "active") {
        object.isActiveSelf = entry.Bool();
    } else if (entry.key == "layer") {
        object.layer = entry.Text();
    } else if (std::isupper(static_cast<unsigned char>(entry.key[0]))) {
        AddComponent(object, entry);
    } else if (entry.key != "children" && std::ranges::find(POSE_KEYS, entry.key) == std::end(POSE_KEYS)) {
        entry.Fail(fmt::format("an object has no field '{}'", entry.key));
    }
}

void ObjectBuilder::AddComponent(Object& object, const Node& entry) {
    const TypeInfo* type = TypeInfo::Find(entry.key);
    if (!type || !type->create) entry.Fail(fmt::format("unknown type '{}'", entry.key));
    if (*type->id == typeid(Transform)) entry.Fail("write the pose on the object itself");
    // The instance stays owned here until it is known to be a component, so a failure frees it.
    // `release` then hands it to the object, and the queue keeps a plain pointer.
    std::unique_ptr<Tracked> instance = type->create();
    if (!dynamic_cast<Component*>(instance.get())) entry.Fail(fmt::format("{} is not a component", entry.key));
    Component& component = object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(instance.release())));
    components.emplace_back(&component, &entry);
}

// The rules judge filled-in values, so `ReadFields` has to come first.
void ObjectBuilder::RunRules() const {
    for (const auto& [component, fields] : components)
        Reader(&component->GetObject(), mode).CheckRecord(*component, *fields);
}

}  // namespace Engine
