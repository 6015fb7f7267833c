#include "content/commands/Commands.h"
#include "content/cook/art/ContactSheet.h"
#include "engine/platform/Paths.h"

namespace ContentTool {
namespace {

struct Options {
    std::string folder;
    std::string filter;
    std::filesystem::path out;
    std::filesystem::path content = Engine::Paths::ShippedContentFolder();
};

void Preview(const Options& options) {
    const std::filesystem::path atlasFolder = options.content / "art" / options.folder;
    if (!exists(atlasFolder / "atlas.yaml"))
        throw CLI::ValidationError("no art folder '" + options.folder + "' is cooked");
    Cook::DrawContactSheet(atlasFolder, options.filter).SavePng(options.out);
}

}  // namespace

void AddPreviewSpritesCommand(CLI::App& preview) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *preview.add_subcommand("sprites", "A labelled sheet of the sprites of an art folder");
    command.add_option("folder", options->folder, "The folder under art/")->required();
    command.add_option("--only", options->filter, "Only the sprites whose names contain this");
    command.add_option("--out", options->out, "The PNG file to write")->required()->type_name("FILE");
    command.add_option("--content", options->content, "A cooked content folder")->check(CLI::ExistingDirectory);
    command.callback([options] { Preview(*options); });
}

}  // namespace ContentTool
