/*
 * A sprite is loaded by looking its name up among the atlas's cuts; a name without a cut gives
 * null.
 */
#include "engine/render/Sprite.h"

#include "engine/reflect/Type.h"
#include "engine/render/Atlas.h"

namespace Engine {

ENGINE_REGISTER(Sprite);

void Sprite::Describe(Type<Sprite>& type) {
    type.LoadedBy([](const std::string& name) -> std::unique_ptr<Asset> {
        const Cut* found = Atlas::FindCut(name);
        return found ? std::make_unique<Sprite>(*found) : nullptr;
    });
}

Quad Sprite::QuadOver(const Rect& area, Color color) const {
    Quad quad = Quad::Upright(cut.texture, area, cut.texels, color);
    // Solid texels from 0 to 10 around a cut from 2 to 8 make the quad opaque.
    quad.opaque = IsOpaque();
    quad.solid = cut.solid;
    return quad;
}

}  // namespace Engine
