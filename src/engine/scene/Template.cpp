/*
 * Loads a template file into an asset that holds its object tree, and resolves a node that names a
 * template to the object or component a field wants. `Codec<Template<T>>` uses that lookup when it
 * reads a field, and a null node leaves the field unset.
 */
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentFiles.h"
#include "engine/reflect/Type.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TemplateExpander.h"

namespace Engine {

ENGINE_REGISTER(TemplateAsset);

void TemplateAsset::Describe(Type<TemplateAsset>& type) {
    type.LoadedBy(&TemplateAsset::Load);
}

Tracked* TemplateAsset::ReadReference(const Node& node, const std::type_info& wanted,
                                      bool (*isWanted)(const Tracked&)) {
    if (node.IsNull()) return nullptr;
    const auto* asset = Assets().Find<TemplateAsset>(node.Text());
    if (!asset) node.Fail(fmt::format("unknown template '{}'", node.text));
    Tracked* found = Reader::FindOn(asset->Top(), isWanted);
    if (!found) node.Fail(fmt::format("template '{}' has no {} on its top object", node.text, TypeName(wanted)));
    return found;
}

std::unique_ptr<Asset> TemplateAsset::Load(const std::string& name) {
    if (!Files().Has(TemplateExpander::FileOf(name))) return nullptr;
    auto asset = std::make_unique<TemplateAsset>();
    ObjectBuilder builder;
    builder.BuildTemplate(name, *asset->root);
    // The tree is built above, but its fields are read only in this callback, so the builder moves
    // into it to outlive this call.
    Assets().FillLater([builder = std::move(builder)] { builder.ReadFields(); });
    return asset;
}

}  // namespace Engine
