/*
 * Finds the place of a sprite on its folder's packed pages, and frees the textures of pages that
 * drawing can do without. `FindCut` reads a folder's atlas the first time a name leads there and
 * keeps it in one shared map. Cuts are handed out as pointers and themselves point to pages, so
 * neither may move: atlases are built in place and never removed. Releasing a page leaves it and
 * its cuts where they are.
 */
#include "engine/render/Atlas.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/frame/DrawList.h"

namespace Engine {
namespace {

struct LoadedAtlases {
    std::map<std::string, Atlas, std::less<>> byFolder;
};

template <std::size_t COUNT>
std::array<float, COUNT> ReadNumbers(const Node& node) {
    if (node.Items().size() != COUNT) node.Fail(fmt::format("expected {} numbers", COUNT));
    std::array<float, COUNT> numbers;
    std::ranges::transform(node.Items(), numbers.begin(), &Node::Float);
    return numbers;
}

// The size becomes a far corner: 10, 20, 30, 40 gives the box from (10, 20) to (40, 60).
Rect ReadBox(const Node& node) {
    const auto [x, y, width, height] = ReadNumbers<4>(node);
    // Written as a negation so that a NaN fails as well.
    if (!(width > 0 && height > 0)) node.Fail("a sprite needs a width and a height");
    return {{x, y}, {x + width, y + height}};
}

/// Empty when nothing is known to be opaque.
Rect ReadSolid(const Node& node) {
    const auto [x, y, width, height] = ReadNumbers<4>(node);
    if (!(width >= 0 && height >= 0)) node.Fail("a size cannot be negative");
    return {{x, y}, {x + width, y + height}};
}

/// "booth/fan/body@blue" is cut from "booth/fan", and so is "booth/fan@blue".
Vec2 OriginOf(std::string_view spriteName, const Node& origins) {
    const std::string_view plainName = spriteName.substr(0, spriteName.find('@'));
    const Node* origin = origins.Find(plainName);
    // The name up to '@' is looked up first, and then the same without its last part: if
    // 'booth/fan/body' has no origin of its own, that of 'booth/fan' is used.
    const auto [x, y] = ReadNumbers<2>(origin ? *origin : origins.At(plainName.substr(0, plainName.rfind('/'))));
    return {x, y};
}

}  // namespace

const Sprite::Cut* Atlas::FindCut(std::string_view spriteName) {
    auto& loaded = Service<LoadedAtlases>().byFolder;
    // Folders may nest, so any slash can be the one that ends the folder's name.
    for (auto slash = spriteName.find('/'); slash != spriteName.npos; slash = spriteName.find('/', slash + 1)) {
        const std::string_view folder = spriteName.substr(0, slash);
        // 'a/b/c' asks 'a' and then 'a/b'. A folder without art stays in the map as an empty
        // atlas, so its file is looked for only once.
        const Atlas& atlas = loaded.try_emplace(std::string(folder), folder).first->second;
        if (const auto found = atlas.cuts.find(spriteName); found != atlas.cuts.end()) return &found->second;
    }
    return nullptr;
}

void Atlas::ReleasePagesNotShown(bool evenSentAhead) {
    // Everything in the current draw list is marked first, and what has no mark is up for release
    // after that.
    std::unordered_set<const Texture*> shown;
    std::unordered_set<const RenderTexture*> pictures;
    const DrawList& list = DrawList::Current();
    const auto keep = [&shown, &pictures](const Graphic* graphic) {
        if (!graphic) return;
        std::ranges::copy(graphic->Pages(), std::inserter(shown, shown.end()));
        if (const auto* image = dynamic_cast<const Image*>(graphic)) pictures.insert(image->GetRenderTexture());
    };
    for (const DrawList::Item& item : list.World()) keep(item.graphic);
    for (const DrawList::Item& item : list.Overlay()) keep(item.graphic);
    for (const DrawList::Revealer& revealer : list.Revealers()) keep(revealer.shape.graphic);
    for (const MaskChain& mask : list.Masks()) keep(mask.shape);

    for (const auto& [folder, atlas] : Service<LoadedAtlases>().byFolder) {
        for (const Texture& page : atlas.pages) {
            if (!shown.contains(&page)) evenSentAhead ? page.Release() : page.ReleaseUnlessSentAhead();
        }
    }
    // A camera draws its picture anew in each frame, and a film in each of its own.
    for (const Camera* camera : list.Cameras()) pictures.insert(camera->TargetTexture());
    for (RenderTexture* picture : Assets().All<RenderTexture>()) {
        if (!pictures.contains(picture)) picture->Release();
    }
    Service<Renderer>().ReleaseScratch();
}

void Atlas::ReleasePagesUndrawnFor(std::int64_t frames) {
    // Goes by drawing alone and not by the draw list, so the page of an enabled graphic can be
    // freed too if it has not been drawn lately.
    for (const auto& [folder, atlas] : Service<LoadedAtlases>().byFolder) {
        for (const Texture& page : atlas.pages) page.ReleaseIfUndrawnFor(frames);
    }
}

Atlas::Atlas(std::string_view folder) {
    const std::string file = fmt::format("art/{}/atlas.yaml", folder);
    // An ordinary case, since `FindCut` tries each leading part of a name as a folder.
    if (!Files().Has(file)) return;
    const Node description = Files().ReadYaml(file);

    for (const Node& page : description.At("pages").Items()) {
        const std::string name = fmt::format("art/{}/{}", folder, page.At("file").Text());
        const auto picture = Files().Locate(name);
        // Its sprites stay known, or everything that uses one would report a mistake of its own.
        if (!picture) Log::Error(ContentError(page.location, "the page's picture is missing").what());
        const auto [width, height] = ReadNumbers<2>(page.At("size"));
        const Node* halfSize = page.Find("halfSize");
        // Added even without a picture, because sprites name their page by its index and a gap
        // would shift the later ones. A deque leaves the earlier pages in place as it grows.
        pages.emplace_back(Int2(RoundToInt(width), RoundToInt(height)), picture.value_or(name),
                           halfSize && halfSize->Bool());
    }
    // Needs the pages complete, as each cut checks its index against them and keeps a pointer.
    for (const Node& sprite : description.At("sprites").Entries()) {
        cuts[sprite.key] = ReadCut(sprite, description.At("origins"));
    }
}

Sprite::Cut Atlas::ReadCut(const Node& sprite, const Node& origins) const {
    const long long page = sprite.At("page").Integer();
    if (page < 0 || page >= std::ssize(pages)) sprite.Fail("there is no such page");
    const auto [left, top, right, bottom] = ReadNumbers<4>(sprite.At("border"));
    return {.texture = &pages[page],
            .texels = ReadBox(sprite.At("texels")),
            .bounds = ReadBox(sprite.At("bounds")),
            .border = {left, top, right, bottom},
            .drawingOrigin = OriginOf(sprite.key, origins),
            .solid = ReadSolid(sprite.At("solid"))};
}

}  // namespace Engine
