/*
 * Content fills a list of entries, and the two swap calls on the component pass through to the
 * calls of the same name on each entry.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Orvex {

/// Switches images between two sets of pictures.
class ImageSwap : public Engine::Component {
public:
    // One group of images that change together, with the two sprites they share.
    struct SwapData {
        static void Describe(Engine::Type<SwapData>& type);

        void SwapToOriginal() const { Show(originalSprite); }
        void SwapToVariant() const { Show(variantSprite); }
        void Show(const Engine::Ref<Engine::Sprite>& sprite) const;

        std::vector<Engine::Ref<Engine::Image>> targetImageList;
        Engine::Ref<Engine::Sprite> originalSprite;
        Engine::Ref<Engine::Sprite> variantSprite;
    };

    static void Describe(Engine::Type<ImageSwap>& type);

    void SwapToOriginal() const;
    void SwapToVariant() const;

private:
    std::vector<SwapData> swapDataList;
};

}  // namespace Orvex
