#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Node.h"

namespace Engine {

/// Rewrites an authored object so that no `template` or `overrides` is left in it. Each file is read once a run.
class TemplateExpander {
public:
    static std::string FileOf(std::string_view templateName);

    /// Throws a `ContentError` for the object itself; a child that cannot be expanded is logged and left out.
    Node Expand(const Node& object);
    const Node& ExpandTemplate(const std::string& name, const SourceLocation& usedAt);

    bool HasExpanded(const std::string& templateName) const { return expanded.contains(templateName); }

private:
    void Apply(Node& object, const Node& patch);
    void ApplyOverrides(Node& object, const Node& overrides);

    std::map<std::string, Node> expanded;
    std::vector<std::string> inProgress;
};

}  // namespace Engine
