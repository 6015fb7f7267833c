#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/Term.h"
#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

namespace Engine {

/// Shows rich text in its object's rectangle, under a canvas or in the world. It is laid out when it is next asked
/// about or drawn, and only if something has changed.
class Text : public Graphic {
public:
    static constexpr int ALL_CHARACTERS = std::numeric_limits<int>::max();

    static void Describe(Type<Text>& type);

    /// The source, tags included.
    const std::string& GetText() const { return overflowSource ? overflowSource->GetText() : text; }
    /// Also stops following a term.
    void SetText(std::string_view newText);
    /// Shows the term in the current language, now and after every change of language.
    void SetTerm(std::string_view key);
    /// What a reader sees of it: no tags, and nothing that is truncated or yet to be revealed.
    std::string PlainText();

    void SetFont(const Font* newFont);
    float FontSize() const { return size; }
    void SetFontSize(float newSize) { Change(size, newSize); }
    void SetWrap(bool wraps) { Change(wrap, wraps); }
    /// A literal text shows tags as they stand: for what the player has typed.
    void SetLiteral(bool isLiteral) { Change(literal, isLiteral); }
    /// Switches the shadow that content gave it.
    void SetShadowEnabled(bool enabled) { shadowEnabled = enabled; }
    bool IsShadowEnabled() const { return shadowEnabled; }

    /// Hides all but the first characters and moves none. The count outlasts a change of text.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }
    int VisibleCharacters() const { return visibleCharacters; }

    /// The lines, the overflow and the carets, in local space, brought up to date with the text and the rectangle.
    const TextLayout& Layout();
    /// Leaves out an empty last line, so an empty text has none.
    int LineCount();
    /// The text that shows the lines for which this one has no room, if any.
    Text* OverflowText() const { return overflowText.Get(); }

    void Emit(QuadSink& sink) override;
    Color VertexTint() const override { return WHITE.WithAlpha(Alpha()); }
    Rect LocalBounds() override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;

protected:
    void OnCreated() override;
    void OnResized() override;

private:
    template <class Field, class Value>
    void Change(Field& field, const Value& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    void InvalidateOverflowText();

    void FollowTerm();
    void ShowTerm();
    void LinkOverflowText();
    void CheckOverflowChain(Findings& findings) const;

    void UpdateContent();
    RichText ReadContent() const;
    TextFormat Format() const;

    std::string text;
    Term term;
    Ref<const Font> font;  // None means the content's first.
    bool bold = false;
    bool italic = false;
    bool literal = false;

    // As in TextFormat.
    float size = 32;
    float minSize = 0;
    float lineSpacing = 1;
    float letterSpacing = 0;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    bool truncate = false;

    std::optional<TextShadow> shadow;
    bool shadowEnabled = true;
    int visibleCharacters = ALL_CHARACTERS;
    Ref<Text> overflowText;
    Ref<Text> overflowSource;  // The other end of that link.

    TextLayout layout;
    bool isContentStale = true;
    std::optional<Rect> arrangedBox;
};

}  // namespace Engine
