/*
 * An axis gets a preferred size only when the text wants more than its limit; otherwise it is left
 * without a preference. A new text or limit is worked out at once, and UpdateSizes does the same
 * for one axis at a time.
 */
#include "orvex/ui/TextLayoutElement.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"

namespace Orvex {

ENGINE_REGISTER(TextLayoutElement);

void TextLayoutElement::Describe(Engine::Type<TextLayoutElement>& type) {
    type.Base<Engine::LayoutElement>()
        .Field("textComponent", &TextLayoutElement::textComponent)
        .Field("maxWidth", &TextLayoutElement::maxWidth)
        .Field("maxHeight", &TextLayoutElement::maxHeight);
}

Engine::Text& TextLayoutElement::TextComponent() {
    // Looked up on first use and then kept. A text must be assigned or sit beside this component,
    // as the result is dereferenced.
    if (!textComponent) textComponent = GetComponent<Engine::Text>();
    return *textComponent;
}

void TextLayoutElement::SetText(std::string_view text) {
    TextComponent().SetText(text);
    CalculateLayoutInputHorizontal();
    CalculateLayoutInputVertical();
}

void TextLayoutElement::SetMaxWidth(float width) {
    maxWidth = width;
    CalculateLayoutInputHorizontal();
}

void TextLayoutElement::SetMaxHeight(float height) {
    maxHeight = height;
    CalculateLayoutInputVertical();
}

void TextLayoutElement::CalculateLayoutInputHorizontal() {
    Cap(Engine::Axis::Horizontal, TextComponent().PreferredWidth(), maxWidth);
}

void TextLayoutElement::CalculateLayoutInputVertical() {
    Engine::Text& text = TextComponent();
    // The height is measured at the width the rectangle has now, so it has to be worked out again
    // after that width changes.
    Cap(Engine::Axis::Vertical, text.PreferredHeight(text.GetTransform().Size().x), maxHeight);
}

void TextLayoutElement::UpdateSizes(Engine::Axis axis) {
    axis == Engine::Axis::Horizontal ? CalculateLayoutInputHorizontal() : CalculateLayoutInputVertical();
}

void TextLayoutElement::Cap(Engine::Axis axis, float wanted, float limit) {
    // With a limit of 200, a wanted 150 gives no preference and a wanted 260 gives 200. A limit of
    // NO_PREFERENCE gives NO_PREFERENCE on either branch. The other axis keeps its value.
    SetPreferredSize(Engine::With(PreferredSize(), axis, wanted <= limit ? NO_PREFERENCE : limit));
}

}  // namespace Orvex
