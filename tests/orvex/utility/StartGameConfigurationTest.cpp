/*
 * Checks what follows from choosing a start configuration: its switches, the two mode variables
 * and a link meant for the demo. Choose makes one configuration global and then touches its
 * instance, and the tests read the effects through static queries, variable assets and loaded
 * scenes. The choice is shared by the whole program, so a case has to choose before it looks.
 */
#include "engine/platform/Links.h"
#include "engine/ui/widgets/Button.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"
#include "support/TraceTest.h"

namespace Orvex {
namespace {

using Configuration = StartGameConfigurationSO;
using StartGameConfigurationTest = Testing::TraceTest;

void Choose(std::string_view name) {
    Engine::Assets().ChooseGlobal(Engine::Assets().Get<Configuration>(name));
    Configuration::Instance();
}

std::string Switches() {
    std::string switches;
    // The words are added in this fixed order and bring their own trailing space, so an expected
    // text has to match both.
    if (Configuration::IsDemoMode()) switches += "demo ";
    if (Configuration::IsExpoBuild()) switches += "exhibition ";
    if (Configuration::DisableSave()) switches += "unsaved ";
    if (Configuration::DeleteSaveOnQuit()) switches += "deleted ";
    if (Configuration::IsCheatEnabled()) switches += "cheat ";
    return switches;
}

TEST_F(StartGameConfigurationTest, EachBuildHasItsSwitches) {
    AddAssets(R"(
StartGameConfigurationSO:
  NoExhibition: {disableSave: true, deleteSaveOnQuit: true}
  BranchCheat: {enableCheat: true, cheatOnSpecificBranch: true, cheatBranchList: [develop]}
)");
    const std::pair<const char*, const char*> cases[] = {
        {"FullGame", ""},        {"DemoGame", "demo "}, {"ExhibitionGame", "exhibition unsaved deleted "},
        {"CheatGame", "cheat "}, {"NoExhibition", ""},  {"BranchCheat", ""},
    };
    for (const auto& [name, expected] : cases) {
        Choose(name);
        EXPECT_EQ(Switches(), expected) << name;
    }
    // BranchCheat was the last case and is still chosen, so naming a branch from its
    // cheatBranchList is enough to turn on the cheat that was off in the loop.
    Configuration::CurrentBranchName() = "develop";
    EXPECT_EQ(Switches(), "cheat ");
}

TEST_F(StartGameConfigurationTest, OnlyTheChosenBuildReachesTheVariables) {
    AddAssets("VariableDatabaseSO: {Store: [IsDemoModeVar, IsExpoModeVar]}");
    Configuration::OnGameModeChange().Add(Noting("changed"));
    Choose("ExhibitionGame");
    // Loading the other configurations must neither overwrite the variable nor announce a second
    // change.
    Engine::Assets().All<Configuration>();
    EXPECT_TRUE(Asset<BoolVariableSO>("IsExpoModeVar").GetBoolValue());
    EXPECT_EQ(TakeNotes(), "changed");

    Choose("DemoGame");
    LoadScene("- {name: Variables, VariableRuntimeController: {variableDatabaseSO: Store}}");
    EXPECT_FALSE(Asset<BoolVariableSO>("IsDemoModeVar").GetBoolValue()) << "written before any controller";
    // The controller starts from its own values, so the mode that Choose wrote earlier shows only
    // after it is written again.
    Configuration::Instance().UpdateGameModeVariable();
    EXPECT_TRUE(Asset<BoolVariableSO>("IsDemoModeVar").GetBoolValue());
}

TEST_F(StartGameConfigurationTest, ADemoOnlyLinkIsOfferedOnlyInTheDemo) {
    AddAssets("SocialMediaSO: {Shop: {isActive: true, isDemoOnly: true, url: 'https://example.org'}}");
    for (const bool isDemo : {false, true}) {
        Restart();
        Choose(isDemo ? "DemoGame" : "FullGame");
        Engine::Service<Engine::Links>().onOpen.Add(&Note);
        LoadScene("- {name: Link, Button: {}, SocialMediaButton: {socialMediaSO: Shop}}");

        // The click is invoked even on the link that the full game has hidden, where it must open
        // nothing.
        Find<Engine::Button>("Link").onClick.Invoke();
        EXPECT_EQ(Find("Link").IsActive(), isDemo);
        EXPECT_EQ(TakeNotes(), isDemo ? "https://example.org" : "");
    }
}

}  // namespace
}  // namespace Orvex
