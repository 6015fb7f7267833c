#include <fmt/format.h>

#include "content/commands/Commands.h"
#include "engine/content/AssetLibrary.h"
#include "engine/platform/Paths.h"
#include "kelmor/boss_note/BossNoteSO.h"
#include "kelmor/document/generation/DocumentConfigurationSO.h"

namespace ContentTool {
namespace {

using namespace Kelmor;

constexpr int ADDRESSES_SHOWN = 8;

struct MemoOptions {
    std::string name;
    bool hasRetry = false;
};

Engine::ApplicationOptions ShippedContent() {
    return {.contentFolders = {Engine::Paths::ShippedContentFolder()}, .headless = true};
}

void PrintMemo(const MemoOptions& options) {
    const Engine::Application application(ShippedContent());
    const auto& memo = Engine::Assets().Get<BossNoteSO>(options.name);
    fmt::print("{}\n\n", BossNoteSO::GetMemoText(memo.GetTextHelperList(options.hasRetry)));
    for (const BossNoteRuleSettings& entry : memo.GetNoteRules()) {
        fmt::print("- {}{}{}{}\n", entry.ruleSO->RuleText(), entry.IsShowOnFirstPage() ? " [first page]" : "",
                   entry.IsActive() ? "" : " [struck]", entry.IsHidden() ? " [hidden]" : "");
    }
}

void PrintAddresses() {
    const Engine::Application application(ShippedContent());
    for (int i = 0; i < ADDRESSES_SHOWN; ++i)
        fmt::print("{}\n", DocumentConfigurationSO::GetRandomAddress().GetAddress());
}

}  // namespace

void AddPreviewTextCommands(CLI::App& preview) {
    const auto options = std::make_shared<MemoOptions>();
    CLI::App& memo = *preview.add_subcommand("memo", "Print a memo with all its rules");
    memo.add_option("name", options->name, "The memo's asset")->required();
    memo.add_flag("--retry", options->hasRetry, "As on a day that is retried");
    memo.callback([options] { PrintMemo(*options); });

    preview.add_subcommand("addresses", "Print some addresses, as drawn for papers")->callback(PrintAddresses);
}

}  // namespace ContentTool
