#pragma once

#include <string_view>

#include "engine/ui/layout/Axis.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orvex {

/// Lets a text ask for the room it needs, up to a limit on each axis.
class TextLayoutElement : public Engine::LayoutElement {
public:
    static void Describe(Engine::Type<TextLayoutElement>& type);

    Engine::Text& TextComponent();
    void SetText(std::string_view text);

    float MaxWidth() const { return maxWidth; }
    void SetMaxWidth(float width);
    float MaxHeight() const { return maxHeight; }
    void SetMaxHeight(float height);

    void CalculateLayoutInputHorizontal();
    void CalculateLayoutInputVertical();

protected:
    void UpdateSizes(Engine::Axis axis) override;

private:
    void Cap(Engine::Axis axis, float wanted, float limit);

    Engine::Ref<Engine::Text> textComponent;  // By default the one beside it.
    float maxWidth = NO_PREFERENCE;
    float maxHeight = NO_PREFERENCE;
};

}  // namespace Orvex
