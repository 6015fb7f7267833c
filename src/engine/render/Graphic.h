#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Sortable.h"

namespace Engine {

class QuadSink;
class Texture;

enum class BlendMode { Normal, Additive };

/// Anything that is drawn or pointed at. Under a canvas graphics are drawn in hierarchy order, elsewhere by sorting
/// layer and order. A subclass that overrides `OnEnabled` or `OnDisabled` calls this class's too.
class Graphic : public Sortable {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// A second colour that multiplies the first, for a control's hovered, pressed and locked looks.
    Color StateTint() const { return stateTint; }
    void SetStateTint(Color tint) { stateTint = tint; }
    /// The flat colour that the picture is mixed towards, keeping its outline; the alpha says how far.
    Color ColorFill() const { return colorFill; }
    void SetColorFill(Color target, float amount) { colorFill = target.WithAlpha(Clamp01(amount)); }
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode mode) { blend = mode; }
    /// When not empty, it shows only inside the masks that reveal this name.
    const std::string& RevealedBy() const { return revealedBy; }

    /// Whether the pointer can hit it. Unless told otherwise, it can under a canvas and cannot elsewhere.
    bool IsRaycastTarget(bool underCanvas) const { return raycastTarget.value_or(underCanvas); }
    void SetRaycastTarget(bool isTarget) { raycastTarget = isTarget; }

    /// Gives its quads in local space. Called each time it is drawn, and never when nothing is being drawn, so game
    /// state must not depend on it.
    virtual void Emit(QuadSink& sink) = 0;
    /// What its quads are multiplied by. One that applies its colour itself gives white with the colour's alpha.
    virtual Color VertexTint() const { return color; }
    /// Whether its quads overlap as parts of one picture, which must not show through one another when it is faded.
    virtual bool FadesAsOne() const { return false; }
    /// The local rectangle that it covers: its transform's, unless a subclass knows better.
    virtual Rect LocalBounds();
    virtual bool HitTest(Vec2 localPoint) { return LocalBounds().Contains(localPoint); }
    /// The picture files that it may show, such as its sprite's page. `Renderer::Prepare` sends them ahead.
    virtual std::vector<const Texture*> Pages() const { return {}; }

    /// What a layout should give it. Negative means no preference.
    virtual float PreferredWidth() { return -1; }
    virtual float PreferredHeight(float /*width*/) { return -1; }
    /// Raised when any graphic is enabled or disabled, or may prefer another size.
    static Event<Graphic&>& OnPreferredSizeChanged();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void PreferredSizeChanged();

private:
    Color color;
    Color stateTint;
    Color colorFill = CLEAR;
    BlendMode blend = BlendMode::Normal;
    std::optional<bool> raycastTarget;
    std::string revealedBy;
};

/// An invisible rectangle that the pointer can hit, under a canvas or in the world.
class HitArea : public Graphic {
public:
    HitArea() { SetRaycastTarget(true); }

    void Emit(QuadSink&) override {}
};

}  // namespace Engine
