#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

struct Node;

/// The cooked sprites of one art folder, and the pages that they are packed on.
class Atlas {
public:
    /// Looks in the atlas of the sprite's folder, which is read on first use and kept for the run.
    static const Sprite::Cut* FindCut(std::string_view spriteName);
    /// Frees the pages that no enabled graphic may show, other than those prepared ahead of a draw that has yet to come
    /// (`Renderer::Prepare`), as when a scene has been left. Their sprites stay valid.
    /// Frees as well the pictures of the render textures that no enabled camera draws into and no enabled image
    /// shows, such as a film's after its scene, and the texture that pictures fading as one are drawn into.
    static void ReleaseUnusedPages() { ReleasePagesNotShown(false); }
    /// The same, with the pages prepared ahead: what they were sent for has passed.
    static void ReleaseUnusedPagesEvenSentAhead() { ReleasePagesNotShown(true); }
    /// Frees the pages that the last `frames` frames have not drawn.
    static void ReleasePagesUndrawnFor(std::int64_t frames);

    /// Empty for a folder without art. Throws a `ContentError` for a damaged description.
    explicit Atlas(std::string_view folder);

private:
    static void ReleasePagesNotShown(bool evenSentAhead);
    Sprite::Cut ReadCut(const Node& sprite, const Node& origins) const;

    std::deque<Texture> pages;
    std::map<std::string, Sprite::Cut, std::less<>> cuts;
};

}  // namespace Engine
