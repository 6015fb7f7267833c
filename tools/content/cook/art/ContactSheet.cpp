/*
 * Draws an overview image of a packed atlas from its index file and page images. The constructor
 * loads all the pages, keeps the matching index entries and derives the grid from their number;
 * drawing then crops each sprite out of its page and paints it in a cell above two lines of text.
 * Each cell is drawn in its own saved canvas state, so the code for a cell works from a corner at
 * (0, 0).
 */
#include "content/cook/art/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/cook/Files.h"
#include "engine/content/Node.h"

namespace Cook {

using Engine::Node;

namespace {

// In pixels.
constexpr int SHEET_WIDTH = 1920;
constexpr int MARGIN = 6;
constexpr int LINE_HEIGHT = 16;
// Room below a cell for two lines of text and a gap: 2 * 16 + 6 = 38 pixels.
constexpr int LABEL_HEIGHT = 2 * LINE_HEIGHT + MARGIN;

constexpr int MIN_COLUMNS = 2;
constexpr int MAX_COLUMNS = 10;

class ContactSheet {
public:
    ContactSheet(const std::filesystem::path& atlasFolder, std::string_view filter) {
        const std::filesystem::path indexFile = atlasFolder / "atlas.yaml";
        const Node index = Engine::ParseYaml(ReadFile(indexFile), indexFile.string());
        // Pages are kept in index order, because a sprite refers to its page by position in this
        // list.
        for (const Node& page : index.At("pages").Items())
            pages.push_back(Bitmap::LoadPng(atlasFolder / page.At("file").Text()));
        for (const Node& sprite : index.At("sprites").Entries()) {
            if (sprite.key.find(filter) != std::string::npos) sprites.push_back(sprite);
        }
        if (sprites.empty()) throw std::runtime_error(fmt::format("no sprite's name contains '{}'", filter));
        // The factor makes the grid wider than it is tall: 24 sprites give sqrt(36) = 6 columns, 4
        // rows and cells of 1920 / 6 = 320 pixels.
        columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(sprites.size() * 1.5))), MIN_COLUMNS, MAX_COLUMNS);
        cellSize = SHEET_WIDTH / columns;
    }

    Bitmap Draw() const {
        const int count = static_cast<int>(sprites.size());
        const int rowHeight = cellSize + LABEL_HEIGHT;
        // The division rounds up, so a last row that is only partly filled still gets its full
        // height.
        Bitmap sheet(SHEET_WIDTH, (count + columns - 1) / columns * rowHeight);
        const CairoContext canvas = sheet.Canvas();
        cairo_set_source_rgb(canvas.get(), 0.12, 0.14, 0.2);
        cairo_paint(canvas.get());
        for (int index = 0; index < count; ++index) {
            cairo_save(canvas.get());
            const int column = index % columns, row = index / columns;
            cairo_translate(canvas.get(), column * cellSize + MARGIN, row * rowHeight + MARGIN);
            DrawCell(canvas.get(), sprites[index]);
            cairo_restore(canvas.get());
        }
        return sheet;
    }

private:
    void DrawCell(cairo_t* canvas, const Node& sprite) const {
        const int room = cellSize - 2 * MARGIN;
        cairo_set_source_rgb(canvas, 0.55, 0.6, 0.62);  // Mid-grey, against which both ink and paper show.
        cairo_rectangle(canvas, 0, 0, room, room);
        cairo_fill(canvas);

        const std::vector<Node>& bounds = sprite.At("bounds").Items();
        // Drops the folder up to the first slash. A name without one stays whole, since npos + 1
        // wraps round to 0.
        const std::string_view nameInFolder = std::string_view(sprite.key).substr(sprite.key.find('/') + 1);
        DrawLabel(canvas, std::string(nameInFolder), room, room + LINE_HEIGHT);
        DrawLabel(canvas, fmt::format("{} x {}", bounds.at(2).Text(), bounds.at(3).Text()), room,
                  room + 2 * LINE_HEIGHT);
        // This comes last because it moves and scales the canvas, which would displace the labels;
        // the caller's cairo_restore undoes it.
        DrawCentred(canvas, Texels(sprite), room);
    }

    Bitmap Texels(const Node& sprite) const {
        const auto number = [&](int index) {
            return static_cast<int>(sprite.At("texels").Items().at(index).Integer());
        };
        return pages.at(sprite.At("page").Integer()).Crop({number(0), number(1), number(2), number(3)});
    }

    static void DrawLabel(cairo_t* canvas, const std::string& text, double room, double baseline) {
        constexpr double FONT_SIZE = 15;
        cairo_select_font_face(canvas, "Cabin", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(canvas, FONT_SIZE);
        cairo_text_extents_t extents;
        cairo_text_extents(canvas, text.c_str(), &extents);
        // Text that is too wide is shrunk in proportion rather than cut: an advance of 616 in a
        // room of 308 halves the font size to 7.5.
        if (extents.x_advance > room) cairo_set_font_size(canvas, FONT_SIZE * room / extents.x_advance);
        cairo_set_source_rgb(canvas, 0.95, 0.9, 0.81);
        cairo_move_to(canvas, 0, baseline);
        cairo_show_text(canvas, text.c_str());
    }

    // Takes its own copy because Surface() needs a bitmap that isn't const, and the texels must
    // live until the paint is done.
    static void DrawCentred(cairo_t* canvas, Bitmap bitmap, double room) {
        // The longer side decides, and small sprites are never enlarged. A 616 x 308 sprite in a
        // room of 308 is drawn at 0.5 and starts at (0, 77).
        const double scale = std::min(1.0, room / std::max(bitmap.Width(), bitmap.Height()));
        // Rounding down to whole pixels keeps sprites drawn at full size aligned with the sheet's
        // pixels, so they aren't blurred.
        cairo_translate(canvas, std::floor((room - bitmap.Width() * scale) / 2),
                        std::floor((room - bitmap.Height() * scale) / 2));
        cairo_scale(canvas, scale, scale);
        cairo_set_source_surface(canvas, bitmap.Surface().get(), 0, 0);
        cairo_paint(canvas);
    }

    std::vector<Bitmap> pages;
    std::vector<Node> sprites;
    int columns = 0;
    int cellSize = 0;
};

}  // namespace

Bitmap DrawContactSheet(const std::filesystem::path& atlasFolder, std::string_view filter) {
    return ContactSheet(atlasFolder, filter).Draw();
}

}  // namespace Cook
