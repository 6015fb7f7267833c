/*
 * Ties a text component's fields to its layout, doing the work only on demand. Setters that affect
 * layout go through Change, which marks the content stale; the next query or draw reads and shapes
 * the content again, and arranges it if the content or the rectangle has changed. Texts can form a
 * chain in which each shows what the one before had no room for. Invalidation runs forward along
 * that chain, while layout pulls from the earlier text.
 */
#include "engine/text/Text.h"

#include <fmt/format.h>

#include <set>

#include "engine/content/AssetLibrary.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/render/Bounds.h"
#include "engine/render/QuadSink.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/IconSheet.h"

namespace Engine {

ENGINE_REGISTER(Text);

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("term", &Text::term)
        .Field("font", &Text::font)
        .Field("bold", &Text::bold)
        .Field("italic", &Text::italic)
        .Field("literal", &Text::literal)
        .Field("size", &Text::size)
        .Field("minSize", &Text::minSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("letterSpacing", &Text::letterSpacing)
        .Field("align", &Text::align)
        .Field("verticalAlign", &Text::verticalAlign)
        .Field("wrap", &Text::wrap)
        .Field("truncate", &Text::truncate)
        .Field("shadow", &Text::shadow)
        .Field("shadowEnabled", &Text::shadowEnabled)
        .Field("overflowText", &Text::overflowText)
        .Action("SetText", &Text::SetText)
        .Action("SetTerm", [](Text& self, const Term& shown) { self.SetTerm(shown.key); })
        .Action("SetShadowEnabled", &Text::SetShadowEnabled)
        .Rule(&Text::CheckOverflowChain);
}

void Text::SetText(std::string_view newText) {
    Change(text, newText);
    // The language listener may still be registered, and an empty key is what stops it from
    // replacing this text.
    term.key.clear();
}

void Text::SetTerm(std::string_view key) {
    term.key = key;
    FollowTerm();
}

std::string Text::PlainText() {
    // Layout has to run first: it refreshes the content read below, and its places cover just the
    // characters on lines that were kept.
    const int shown = std::min(visibleCharacters, static_cast<int>(Layout().Places().size()));
    return layout.Content().Plain(shown);
}

void Text::SetFont(const Font* newFont) {
    Change(font, newFont);
}

const TextLayout& Text::Layout() {
    UpdateContent();
    const Rect box = GetTransform().LocalRect();
    // UpdateContent resets `arrangedBox` whenever it reads the content, so this comparison also
    // catches changed text and format, not only a new rectangle.
    if (arrangedBox != box) layout.Arrange(Format(), box);
    arrangedBox = box;
    return layout;
}

int Text::LineCount() {
    const std::span<const TextLine> lines = Layout().Lines();
    // The layout holds at least one line, even for an empty text, so back() is valid. A text that
    // ends in a newline has an empty last line: `a\n` counts as one.
    return static_cast<int>(lines.size()) - (lines.back().count == 0 ? 1 : 0);
}

void Text::Emit(QuadSink& sink) {
    TextPainter painter(Layout(), visibleCharacters, sink);
    if (shadow && shadowEnabled) painter.PaintShadow(*shadow);
    // The alpha is left out here because VertexTint supplies it.
    painter.PaintText(GetColor().WithAlpha(1));
}

Rect Text::LocalBounds() {
    Rect bounds = GetTransform().LocalRect();
    // A rectangle without area says nothing about what is visible, so the lines' own bounds are
    // added to it.
    if (HasArea(bounds)) return bounds;
    for (const TextLine& line : Layout().Lines()) bounds = Union(bounds, line.bounds);
    return bounds;
}

float Text::PreferredWidth() {
    UpdateContent();
    // Measured at the full `size`, without shrinking towards `minSize`, and independent of the
    // current rectangle.
    return layout.Measure(Format()).x;
}

float Text::PreferredHeight(float width) {
    UpdateContent();
    return layout.Measure(Format(), width).y;
}

void Text::OnCreated() {
    Graphic::OnCreated();
    if (term) FollowTerm();
    if (overflowText) LinkOverflowText();
}

// This text notices its new rectangle in Layout by itself. The next text in the chain cannot, and
// what it shows depends on where this one breaks off.
void Text::OnResized() {
    InvalidateOverflowText();
}

void Text::Invalidate() {
    isContentStale = true;
    PreferredSizeChanged();
    InvalidateOverflowText();
}

void Text::InvalidateOverflowText() {
    // The link must hold from both ends: until it is made, or if another text has taken the
    // target, the target does not read from this one.
    if (overflowText && overflowText->overflowSource == this) overflowText->Invalidate();
}

void Text::FollowTerm() {
    Event<>& onLanguageChanged = Service<Localization>().onLanguageChanged;
    // Keeps one listener per text however often SetTerm is called.
    onLanguageChanged.RemoveAllOf(this);
    onLanguageChanged.Add({this, [this] {
                               if (term) ShowTerm();
                           }});
    ShowTerm();
}

void Text::ShowTerm() {
    Change(text, term.Translate());
}

void Text::LinkOverflowText() {
    // Walks back through the links already made before adding a new one. A loop would make
    // ReadContent and the invalidation call each other's texts without end.
    for (const Text* earlier = this; earlier; earlier = earlier->overflowSource.Get()) {
        if (overflowText == earlier) throw std::logic_error("the text overflows into itself");
    }
    overflowText->overflowSource = this;
    InvalidateOverflowText();
}

void Text::CheckOverflowChain(Findings& findings) const {
    // Follows the forward links and remembers every text passed, so it also stops at a loop
    // further down that does not lead back to this text.
    std::set<const Text*> passed;
    for (const Text* link = this; link; link = link->OverflowText()) {
        if (!passed.insert(link).second) return findings.Error("the text overflows into itself", "overflowText");
    }
}

void Text::UpdateContent() {
    if (!isContentStale) return;
    RichText content = ReadContent();
    std::vector<const Sprite*> icons;
    for (const std::string& name : content.iconNames) {
        // An unknown icon still takes its slot as null, because characters refer to icons by
        // index.
        icons.push_back(IconSheet::Find(name));
        if (!icons.back()) Log::Warning(fmt::format("unknown icon '{}'", name), this);
    }
    layout.SetContent(std::move(content), font ? *font : Assets().Global<Font>(), std::move(icons));
    isContentStale = false;
    arrangedBox.reset();
}

RichText Text::ReadContent() const {
    if (!overflowSource)
        return literal ? RichText::Literal(text, {bold, italic}) : RichText::Parse(text, {bold, italic});

    const TextLayout& source = overflowSource->Layout();
    RichText rest = source.Content();
    // If the source text places 40 of 100 characters, the first 40 are dropped and 60 remain, with
    // the styles that its tags gave them.
    rest.DropFront(static_cast<int>(source.Places().size()));
    return rest;
}

// A text with an overflow text is truncated regardless of its own flag, or the same lines would
// show in both.
TextFormat Text::Format() const {
    return {.size = size,
            .minSize = minSize,
            .lineSpacing = lineSpacing,
            .letterSpacing = letterSpacing,
            .align = align,
            .verticalAlign = verticalAlign,
            .wrap = wrap,
            .truncate = truncate || overflowText};
}

}  // namespace Engine
