#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/reflect/Reader.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Makes objects from a scene or template file in two steps: first every object and component, then their fields, so
/// that a reference may point anywhere. No hook runs; build under an inactive root.
class ObjectBuilder {
public:
    static std::string SceneFile(std::string_view name);

    explicit ObjectBuilder(Reader::Mode mode = Reader::Mode::Content) : mode(mode) {}

    /// Both throw a `ContentError` when nothing can be built, and log lesser mistakes.
    void BuildScene(std::string_view name, Object& root);
    void BuildTemplate(const std::string& name, Object& root);
    void ReadFields() const;

    /// Builds every scene and template and runs the rules of their components.
    static void CheckAll();

private:
    void Build(const Node& description, Object& parent);
    void ReadProperty(Object& object, const Node& entry);
    void AddComponent(Object& object, const Node& entry);
    void RunRules() const;

    Reader::Mode mode;
    std::deque<Node> descriptions;
    std::vector<std::pair<Component*, const Node*>> components;
};

}  // namespace Engine
