#pragma once

#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/Sprite.h"

namespace Engine {

class RenderTexture;
class Texture;

enum class FillShape { Linear, Radial };

/// Shows a sprite, a texture or a plain colour, under a canvas or in the world. It fills its rectangle; on an object
/// with no size the picture has its own. A sprite with a border is stretched in nine slices.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(const Ref<Sprite>& newSprite);
    /// Shown in place of the sprite until it is set to none again.
    void SetOverrideSprite(const Ref<Sprite>& newSprite);
    Sprite* ShownSprite() const { return (overrideSprite ? overrideSprite : sprite).Get(); }
    /// Shown when there is no sprite.
    void SetTexture(std::shared_ptr<const Texture> newTexture);
    /// Shown when there is no sprite; none unless the content names one.
    RenderTexture* GetRenderTexture() const { return renderTexture.Get(); }

    /// The size of the picture; zero for a plain colour.
    Vec2 OwnSize() const;
    void SetKeepAspect(bool keep) { keepAspect = keep; }

    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// Above zero, the pointer only hits texels that are at least this opaque.
    float AlphaHitThreshold() const { return alphaHitThreshold; }
    void SetAlphaHitThreshold(float threshold) { alphaHitThreshold = threshold; }

    void Emit(QuadSink& sink) override;
    Rect LocalBounds() override;
    bool HitTest(Vec2 localPoint) override;
    float PreferredWidth() override { return PreferredSize().x; }
    float PreferredHeight(float) override { return PreferredSize().y; }
    std::vector<const Texture*> Pages() const override;

protected:
    void OnEnabled() override;

private:
    Vec2 PreferredSize() const;
    /// The whole picture stretched over `area`.
    Quad QuadOver(const Rect& area) const;
    /// Calls `visit` with each upright quad of the picture, whatever the fill amount.
    template <class Visit>
    void ForEachPiece(const Rect& area, Visit visit) const;

    Ref<Sprite> sprite, overrideSprite;
    Ref<RenderTexture> renderTexture;
    std::shared_ptr<const Texture> texture;

    bool inPlace = false;  // With no size: where the sprite is in its drawing, instead of centred.
    bool keepAspect = false;
    bool tiled = false;
    FillShape fill = FillShape::Linear;
    Side fillFrom = Side::Left;
    bool clockwise = true;
    float fillAmount = 1;
    float alphaHitThreshold = 0;
};

}  // namespace Engine
