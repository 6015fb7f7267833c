/*
 * Runs the start of the game from its first scene, with an initialisation scene supplied by the
 * test, and checks what is left loaded once the title menu is up and which music was asked for
 * last.
 */
#include "engine/audio/AudioClip.h"
#include "orvex/audio/MusicPlayerEventChannelSO.h"
#include "orvex/scene_management/SceneLoader.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Orvex;
using Engine::AllScenes;
using StartUpChainTest = GameTest;

TEST_F(StartUpChainTest, LeavesOnlyTheManagersAndTheFirstMenuWithItsMusic) {
    AddFile("scenes/initialisation.yaml", R"(
        - name: Initialisation
          InitializationLoader:
            currentScene: InitialisationScene
            managersScene: ManagersScene
            menuToLoad: TitleScene
            menuLoadChannel: LoadMenuChannel)");
    std::string music;
    // Registered before the first scene loads, so no request for music is missed; a later clip
    // overwrites an earlier one.
    Asset<MusicPlayerEventChannelSO>("MusicPlayerChannel").OnEventRaised.Add([&music](const auto& clip, bool) {
        music = clip->Name();
    });

    AllScenes().Load("first");
    RunSeconds(0.45f);
    EXPECT_FALSE(AllScenes().IsLoaded("initialisation") || AllScenes().IsLoaded("managers"));
    RunSeconds(2);
    std::vector<std::string> loaded;
    for (const auto& root : AllScenes().Roots()) loaded.push_back(root->Name());
    // Neither the first scene nor the initialisation scene may remain.
    EXPECT_THAT(loaded, testing::ElementsAre("", "managers", "shore", "title"));
    EXPECT_EQ(music, "music/title");
}

}  // namespace
}  // namespace Testing
