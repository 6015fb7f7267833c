#include "content/cook/art/ArtStep.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <map>

#include "content/cook/Files.h"
#include "content/cook/Workspace.h"
#include "content/cook/art/AtlasLayout.h"
#include "content/cook/art/Drawing.h"
#include "content/cook/art/SpriteCutter.h"

namespace Cook {

namespace fs = std::filesystem;

namespace {

constexpr const char* ART_FOLDER = "art";

std::string DrawingName(const fs::path& file) {
    return file.lexically_relative(ART_FOLDER).replace_extension().generic_string();
}

void Cut(const fs::path& file, Workspace& workspace) {
    if (file.parent_path() == ART_FOLDER) throw std::runtime_error("a drawing belongs in a folder under art/");
    const Drawing drawing(ReadFile(workspace.Source(file)), file.generic_string());
    const std::string name = DrawingName(file);
    CutSprites(drawing, name).Save(workspace.Intermediate(ArtStep::CutFile(name)));
}

std::string PageFile(std::size_t page) {
    return fmt::format("atlas-{}.png", page);
}

/// The sprites of one folder, laid out on pages.
class Atlas {
public:
    Atlas(const std::vector<std::string>& cutFiles, const Workspace& workspace) {
        for (const std::string& file : cutFiles) {
            CutDrawing drawing = CutDrawing::Load(workspace.NeededIntermediate(file));
            origins[drawing.name] = drawing.origin;
            std::erase_if(drawing.sprites,
                          [](const CutSprite& sprite) { return sprite.placement == Placement::Absent; });
            std::ranges::move(drawing.sprites, std::back_inserter(sprites));
        }
        std::vector<TexelSize> sizes;
        sizes.reserve(sprites.size());
        for (const CutSprite& sprite : sprites) sizes.push_back({sprite.bitmap.Width(), sprite.bitmap.Height()});
        layout = AtlasLayout::Pack(sizes);
    }

    void Write(const fs::path& folder, Workspace& workspace) const {
        for (int page = 0; page < std::ssize(layout.pages); ++page) {
            DrawPage(page).SavePng(workspace.Output(folder / PageFile(page)));
        }
        WriteFile(workspace.Output(folder / "atlas.yaml"), Index());
    }

private:
    Bitmap DrawPage(int page) const {
        Bitmap bitmap(layout.pages[page].width, layout.pages[page].height);
        for (std::size_t index = 0; index < sprites.size(); ++index) {
            const AtlasLayout::Place& place = layout.places[index];
            if (place.page == page)
                bitmap.Paste(sprites[index].bitmap, place.texels.x, place.texels.y, AtlasLayout::PADDING);
        }
        return bitmap;
    }

    std::string Index() const {
        std::string yaml = "pages:\n";
        for (std::size_t page = 0; page < layout.pages.size(); ++page) {
            const auto [width, height] = layout.pages[page];
            yaml += fmt::format("  - {{file: {}, size: [{}, {}]{}}}\n", PageFile(page), width, height,
                                HasSmallSprite(page) ? ", halfSize: true" : "");
        }
        yaml += "origins:\n";
        for (const auto& [name, origin] : origins)
            yaml += fmt::format("  {:?}: [{:g}]\n", name, fmt::join(origin, ", "));
        yaml += "sprites:\n";
        for (std::size_t index = 0; index < sprites.size(); ++index)
            yaml += IndexLine(sprites[index], layout.places[index]);
        return yaml;
    }

    bool HasSmallSprite(std::size_t page) const {
        for (std::size_t index = 0; index < sprites.size(); ++index) {
            if (layout.places[index].page == static_cast<int>(page) && sprites[index].placement == Placement::Small)
                return true;
        }
        return false;
    }

    static std::string IndexLine(const CutSprite& sprite, const AtlasLayout::Place& place) {
        const auto [x, y, width, height] = place.texels;
        const auto [solidX, solidY, solidWidth, solidHeight] = SolidOnPage(sprite.bitmap, place.texels);
        return fmt::format(
            "  {:?}: {{page: {}, texels: [{}, {}, {}, {}], bounds: [{:g}], border: [{:g}], solid: [{}, {}, {}, {}]}}\n",
            sprite.name, place.page, x, y, width, height, fmt::join(sprite.bounds, ", "),
            fmt::join(sprite.border, ", "), solidX, solidY, solidWidth, solidHeight);
    }

    /// The sprite's largest opaque rectangle where it lies on its page, taking in the copies of the edge texels
    /// around the sprite wherever it reaches an edge.
    static TexelRect SolidOnPage(const Bitmap& bitmap, const TexelRect& place) {
        const TexelRect solid = bitmap.LargestOpaqueRect();
        if (solid.IsEmpty()) return {};
        constexpr int COPIES = AtlasLayout::PADDING;
        const int left = solid.x == 0 ? -COPIES : solid.x;
        const int top = solid.y == 0 ? -COPIES : solid.y;
        const int right = solid.x + solid.width == bitmap.Width() ? bitmap.Width() + COPIES : solid.x + solid.width;
        const int bottom =
            solid.y + solid.height == bitmap.Height() ? bitmap.Height() + COPIES : solid.y + solid.height;
        return {place.x + left, place.y + top, right - left, bottom - top};
    }

    std::map<std::string, std::array<double, 2>> origins;
    std::vector<CutSprite> sprites;
    AtlasLayout layout;
};

Job AtlasJob(const fs::path& folder, const std::vector<std::string>& cutFiles) {
    return {.name = (folder / "atlas.yaml").generic_string(),
            .needs = cutFiles,
            .run = [folder, cutFiles](Workspace& workspace) { Atlas(cutFiles, workspace).Write(folder, workspace); }};
}

}  // namespace

std::string ArtStep::CutFile(const std::string& drawing) {
    return fmt::format("{}/{}.cut", ART_FOLDER, drawing);
}

bool ArtStep::Claims(const fs::path& file) const {
    return IsUnder(file, ART_FOLDER) && file.extension() == ".svg";
}

std::vector<Job> ArtStep::Plan(const fs::path&, std::span<const fs::path> files) const {
    xmlInitParser();  // libxml2 asks for this before several threads use it.
    std::vector<Job> jobs;
    std::map<fs::path, std::vector<std::string>> cutFilesByFolder;
    for (const fs::path& file : files) {
        const std::string cutFile = CutFile(DrawingName(file));
        jobs.push_back({.name = cutFile, .inputs = {file}, .run = std::bind_front(Cut, file)});
        cutFilesByFolder[file.parent_path()].push_back(cutFile);
    }
    for (const auto& [folder, cutFiles] : cutFilesByFolder) jobs.push_back(AtlasJob(folder, cutFiles));
    return jobs;
}

}  // namespace Cook
