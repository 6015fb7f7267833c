#include "content/commands/Commands.h"
#include "engine/core/Application.h"
#include "engine/platform/Paths.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "kelmor/diary/DiaryEditorPreviewController.h"

namespace ContentTool {

namespace {

using namespace Engine;

struct Options {
    std::string title;
    std::string text;
    std::filesystem::path out;
    std::filesystem::path content = Paths::ShippedContentFolder();
};

void Preview(const Options& options) {
    constexpr float FRAME = 1.0f / 60;
    Application application({.contentFolders = {options.content}, .headless = true});
    AllScenes().Load("diary-preview");
    application.RunFrame(FRAME);
    Ref(AllScenes().FindComponent<Kelmor::DiaryEditorPreviewController>())->AddDiary(options.title, options.text);
    application.RunFrame(FRAME);
    Service<Renderer>().Capture().SavePng(options.out);
}

}  // namespace

void AddPreviewDiaryCommand(CLI::App& preview) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *preview.add_subcommand("diary", "A text as a page of the diary");
    command.add_option("--title", options->title, "A term, or the title itself");
    command.add_option("--text", options->text, "A term, or the text itself")->required();
    command.add_option("--out", options->out, "The PNG file to write")->required()->type_name("FILE");
    command.add_option("--content", options->content, "A cooked content folder")->check(CLI::ExistingDirectory);
    command.callback([options] { Preview(*options); });
}

}  // namespace ContentTool
