/*
 * Turns an authored object into a plain one by copying the expanded template it names and laying
 * its own entries over the copy. `Expand` and `ExpandTemplate` call each other down a chain of
 * templates, while `Apply` expands added children and sends overrides to objects deeper in the
 * copy. Finished templates stay in `expanded`; `inProgress` holds the names being worked on, to
 * catch cycles and long chains.
 */
#include "engine/scene/TemplateExpander.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/ContentFiles.h"
#include "engine/reflect/Reader.h"

namespace Engine {
namespace {

// Templates that each use the next several times grow exponentially, and a long chain would use up the stack.
constexpr size_t MAX_OBJECTS_IN_TEMPLATE = 20'000;
constexpr size_t MAX_TEMPLATE_DEPTH = 24;

size_t CountObjects(const Node& object) {
    size_t count = 1;
    if (const Node* children = object.Find("children")) {
        for (const Node& child : children->children) count += CountObjects(child);
    }
    return count;
}

/// The objects under `object` whose path ends in `ending`, each with its depth.
void FindUnder(Node& object, const std::string& path, const std::string& ending, std::multimap<long, Node*>& found) {
    Node* children = object.Find("children");
    if (!children) return;
    for (Node& child : children->children) {
        const Node* name = child.Find("name");
        const std::string childPath = path + '/' + (name ? name->text : "");
        // The key is the number of slashes, so "/Body/Arm" is filed under 2 and the shallowest
        // matches come first.
        if (childPath.ends_with(ending)) found.emplace(std::ranges::count(childPath, '/'), &child);
        FindUnder(child, childPath, ending, found);
    }
}

}  // namespace

std::string TemplateExpander::FileOf(std::string_view templateName) {
    return fmt::format("templates/{}.yaml", templateName);
}

Node TemplateExpander::Expand(const Node& object) {
    if (!object.IsMap()) object.Fail("expected an object");
    const Node* base = object.Find("template");
    // This copies the cached template, so laying entries over the result leaves `expanded` as it
    // was for the next user.
    Node result = base ? ExpandTemplate(base->Text(), base->location) : Node::Map();
    result.location = object.location;
    Apply(result, object);
    return result;
}

const Node& TemplateExpander::ExpandTemplate(const std::string& name, const SourceLocation& usedAt) {
    if (const auto known = expanded.find(name); known != expanded.end()) return known->second;
    const auto fail = [&](std::string_view what) {
        throw ContentError(usedAt, fmt::format("template '{}' {}", name, what));
    };
    if (!Files().Has(FileOf(name))) throw ContentError(usedAt, fmt::format("unknown template '{}'", name));
    if (std::ranges::find(inProgress, name) != inProgress.end()) fail("includes itself");
    // With 24 names in progress, a 25th is refused.
    if (inProgress.size() >= MAX_TEMPLATE_DEPTH) fail("is nested too deeply");

    Node object;
    inProgress.push_back(name);
    try {
        object = Expand(Files().ReadYaml(FileOf(name)));
    } catch (...) {
        // A child's error can be caught further up and the expansion go on; a name left here would
        // then be taken for a cycle.
        inProgress.pop_back();
        throw;
    }
    inProgress.pop_back();

    if (CountObjects(object) > MAX_OBJECTS_IN_TEMPLATE) {
        expanded[name] = Node::Map();  // Said once, and not built again by every user.
        fail("has too many objects");
    }
    return expanded[name] = std::move(object);
}

void TemplateExpander::Apply(Node& object, const Node& patch) {
    // Overrides go first, so they search only the objects that the template brought, not the
    // children this patch adds below.
    if (const Node* overrides = patch.Find("overrides")) ApplyOverrides(object, *overrides);
    for (const Node& entry : patch.Entries()) {
        if (entry.key == "template" || entry.key == "overrides") continue;
        Node* existing = object.Find(entry.key);
        if (entry.key == "children") {
            Node& children = existing ? *existing : object.Set("children", Node::List());
            for (const Node& child : entry.Items())
                Reader().Attempt([&] { children.children.push_back(Expand(child)); });
        } else if (!existing) {
            object.children.push_back(entry);
        } else if (!entry.IsNull() || !existing->IsMap()) {  // Naming a component again keeps its fields.
            existing->Merge(entry);
        }
    }
}

void TemplateExpander::ApplyOverrides(Node& object, const Node& overrides) {
    for (const Node& patch : overrides.Entries()) {
        Reader().Attempt([&] {
            if (patch.Find("template")) patch.Fail("an override cannot change an object's template");
            std::multimap<long, Node*> found;
            // The leading slash makes whole names match: "Arm" finds "/Body/Arm" but not
            // "/Body/ForeArm".
            FindUnder(object, "", '/' + patch.key, found);
            if (found.empty()) patch.Fail(fmt::format("the template has no object '{}'", patch.key));
            // Only the shallowest depth has to be unique: one match at depth 2 wins over several
            // at depth 3.
            if (found.count(found.begin()->first) > 1)
                patch.Fail(fmt::format("the template has several objects '{}'", patch.key));
            Apply(*found.begin()->second, patch);
        });
    }
}

}  // namespace Engine
