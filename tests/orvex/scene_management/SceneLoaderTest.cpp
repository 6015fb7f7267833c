/*
 * Checks how the scene loader reacts to load and unload requests: which scenes remain, and in
 * which order fades, loading screen, music, announcements and callbacks come. The fixture supplies
 * tiny scene files and a loader, and its listeners turn each event into a word in one shared
 * string. A test raises requests, lets a few seconds pass with Settle and compares the whole
 * sentence, so a missing, doubled or misplaced step shows up at once.
 */
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "orvex/audio/MusicPlayerEventChannelSO.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/FadeEventChannelSO.h"
#include "orvex/scene_management/SceneLoader.h"
#include "orvex/scene_management/channel/LoadingScreenEventChannelSO.h"
#include "orvex/scene_management/channel/SceneDataEventChannelSO.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Orvex;
using namespace testing;
using Engine::Callback;

// The listeners take the place of the real fader, loading screen and music player. The fade
// listener must run the callback it is given, because the loader waits for it before it shows the
// loading screen.
class SceneLoaderTest : public GameTest {
protected:
    SceneLoaderTest() {
        for (const char* scene : {"menu", "menu-tall", "menu-phone", "yard", "film", "page", "shed", "album"}) {
            AddFile(std::string("scenes/") + scene + ".yaml", "- name: Something");
        }
        // Menu has two variants for 4:3 screens, of which the first is for mobile only. Lost names
        // a file that does not exist, for the failure cases.
        AddAssets(R"(
            SceneLoadRequestEventChannelSO: {Queued: {}}
            GameSceneDataSO:
              Menu:
                sceneType: Menu
                assetName: menu
                overrideSceneReferenceList:
                  - {referenceResolution: [4, 3], assetName: menu-phone, mobileOnly: true}
                  - {referenceResolution: [4, 3], assetName: menu-tall}
              Yard: {assetName: yard, musicTrack: music/morning, isContinuePreviousMusic: true, isUnloadAssetOnLeave: true}
              Film: {sceneType: Cutscene, assetName: film}
              Page: {sceneType: Diary, assetName: page}
              Shed: {assetName: shed}
              Album: {sceneType: Gameplay, assetName: album}
              Lost: {assetName: nowhere})");
        // Location appears twice in the list of dependencies to load, and the first entry is the
        // one that counts: Yard brings Shed along but not Film. Requests on Queued are passed on
        // to LoadMenuChannel one at a time.
        LoadScene(R"(
            - template: managers/scene-loader
              SceneLoader:
                sceneDependeciesToLoadList: [[Location, [Shed]], [Location, [Film]]]
                sceneDependeciesToUnloadList: [[Menu, [Shed, Album]]]
              EventChannelSequencer:
                sequencerSettingsList:
                  - SceneLoadRequestChannelSequencerSettings: {queueChannelList: [Queued], invokeChannel: LoadMenuChannel}
            - name: Bunting
              EventChannelResponse:
                baseEventResponders:
                  - SceneChannelResponder: {eventChannelSO: SceneReadyChannel, sceneDataSO: Page, onEventMatch: [Flag.SetActive: true]}
              children: [{name: Flag, active: false}])");
        Listen();
    }

    void Listen() {
        Asset<FadeEventChannelSO>("FadeChannel")
            .OnEventRaised.Add([this](float seconds, Engine::Color color, const Callback<>& callback) {
                Hear(color.a > 0 ? "dark" : "clear");
                // Raising fadeDelay makes the end of a fade come later than the loader asked for.
                Engine::Tweens::After(seconds + fadeDelay, callback);
            });
        Asset<BoolEventChannelSO>("LoadingScreenChannel").RegisterListener([this](bool isOn) {
            Hear(isOn ? "loading" : "loaded");
        });
        Asset<MusicPlayerEventChannelSO>("MusicPlayerChannel").OnEventRaised.Add([this](const auto& clip, bool goesOn) {
            if (clip) Hear(goesOn ? "music-on" : "music-anew");
        });
        for (const auto& [channel, verb] :
             {std::pair("SceneReadyChannel", "ready:"), {"SceneUnloadedChannel", "left:"}}) {
            Asset<SceneDataEventChannelSO>(channel).RegisterListener(
                [this, verb = std::string(verb)](const Engine::Ref<GameSceneDataSO>& scene) {
                    // The scene may be null, as when the first main scene replaces nothing; the
                    // word is then a bare "left:".
                    Hear(verb + (scene ? scene->Name() : ""));
                });
        }
    }

    void Hear(const std::string& word) { heard += (heard.empty() ? "" : " ") + word; }

    /// Its callback says "<channel>!".
    void Request(const std::string& channel, std::string_view scene, SceneLoadRequest request = {}) {
        // An unknown or empty name gives a null scene, which one test sends on purpose.
        request.scene = Engine::Assets().Find<GameSceneDataSO>(scene);
        if (!request.callback) request.callback = [this, channel] { Hear(channel + "!"); };
        Asset<SceneLoadRequestEventChannelSO>(channel == "Queued" ? channel : channel + "Channel").RaiseEvent(request);
    }

    /// Lets everything finish, and tells what has been heard since the last time.
    std::string Settle() {
        RunSeconds(4);
        // Empties the string while returning it, so each expectation covers just the events since
        // the previous one.
        return std::exchange(heard, "");
    }

    void GoTo(std::string_view scene) {
        Request("LoadLocation", scene);
        Settle();
    }

    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const auto& root : Engine::AllScenes().Roots()) names.push_back(root->Name());
        // The first two roots are there before any request and are dropped, so the tests name only
        // what the loader brought in.
        return {names.begin() + 2, names.end()};
    }

    std::string heard;
    float fadeDelay = 0;
};

TEST_F(SceneLoaderTest, AMainLoadReplacesTheMainSceneAndItsDependencies) {
    Request("LoadLocation", "Yard");
    // Comes while Yard is still loading and is dropped: neither its scene nor its callback appears
    // in what is heard.
    Request("LoadMenu", "Menu");
    RunSeconds(1);
    EXPECT_FALSE(SceneLoader::CurrentLoadedScene());
    EXPECT_EQ(Settle(), "dark loading left: loaded music-on ready:Yard LoadLocation! clear");
    EXPECT_THAT(Loaded(), ElementsAre("shed", "yard"));
    EXPECT_EQ(Engine::AllScenes().ActiveScene(), "yard");

    Request("LoadAdditiveScene", "Album", {.showLoadingScreen = false});
    // Yard stays loaded, yet it is announced as left and ready again around the arrival of Album.
    EXPECT_EQ(Settle(), "dark left:Yard music-on ready:Yard LoadAdditiveScene! clear");
    EXPECT_THAT(Loaded(), ElementsAre("shed", "yard", "album"));

    Request("LoadMenu", "Menu");
    EXPECT_EQ(Settle(), "dark loading left:Yard loaded ready:Menu LoadMenu! clear");
    EXPECT_THAT(Loaded(), ElementsAre("menu"));
}

TEST_F(SceneLoaderTest, TheCurrentSceneIsReloadedOnlyByForceOrAsAMenu) {
    GoTo("Yard");
    Request("LoadLocation", "Yard");
    // Asking for the scene that is already current only calls back, without a fade.
    EXPECT_EQ(Settle(), "LoadLocation!");
    Request("LoadLocation", "Yard", {.forceLoad = true});
    EXPECT_THAT(Settle(), HasSubstr("ready:Yard"));
    Request("LoadMenu", "Yard");
    EXPECT_THAT(Settle(), HasSubstr("ready:Yard"));
    // Shed is there once, although Yard was loaded three times.
    EXPECT_THAT(Loaded(), ElementsAre("shed", "yard"));
}

TEST_F(SceneLoaderTest, TheVariantThatWasLoadedIsTheOneUnloaded) {
    auto& screen = Engine::Service<Engine::Screen>();
    // 2048 by 1536 is 4:3, so menu-tall is chosen once the mobile variant is ruled out. 2400 by
    // 1080 is 20:9 and fits neither variant, so the plain menu is next. Unloading must go by what
    // was loaded, not by what the present resolution would choose, or menu-tall would stay behind.
    screen.SetResolution({2048, 1536});
    GoTo("Menu");
    EXPECT_THAT(Loaded(), ElementsAre("menu-tall"));
    screen.SetResolution({2400, 1080});
    EXPECT_TRUE(SceneLoader::CheckIfSceneLoaded(Asset<GameSceneDataSO>("Menu")));
    Request("LoadMenu", "Menu");
    Settle();
    EXPECT_THAT(Loaded(), ElementsAre("menu"));
}

TEST_F(SceneLoaderTest, AnOverlayCallsItsLoaderBackWhenItLeaves) {
    GoTo("Yard");
    Request("LoadCutscene", "Film");
    // The callback of an overlay's load is held back until the overlay is unloaded; until then
    // only "ready:" tells of it.
    EXPECT_EQ(Settle(), "dark loading loaded clear ready:Film");
    EXPECT_EQ(SceneLoader::CurrentLoadedScene()->Name(), "Yard");
    Request("UnloadCutscene", "Film");
    Request("UnloadCutscene", "Film");
    // The second unload request is ignored, as each callback is heard once. The unload's own
    // callback comes before the one kept from the load. Yard's music starts anew after a cutscene,
    // while a diary, further down, leaves the music alone.
    EXPECT_EQ(Settle(), "dark loading left:Film loaded music-anew UnloadCutscene! LoadCutscene! clear");
    EXPECT_EQ(Engine::AllScenes().ActiveScene(), "yard");
    EXPECT_FALSE(Find("Flag").IsActive());

    Request("LoadDiary", "Page");
    Settle();
    EXPECT_TRUE(Find("Flag").IsActive());
    Request("UnloadDiary", "Page");
    EXPECT_EQ(Settle(), "dark loading left:Page loaded UnloadDiary! LoadDiary! clear");
}

TEST_F(SceneLoaderTest, ALoadDuringAnUnloadKeepsEveryCallbackAndTheScreenDark) {
    GoTo("Menu");
    Request("LoadCutscene", "Film", {.callback = [this] { Hear("first!"); }});
    Settle();
    Request("UnloadCutscene", "Film", {.showLoadingScreen = false});
    Request("LoadCutscene", "Page");
    // Unlike a load during another load, a load during an unload is accepted. One "dark" and one
    // "clear" span both changes, so the scene behind is not seen in between.
    EXPECT_EQ(Settle(), "dark loading left:Film UnloadCutscene! first! loaded clear ready:Page");

    Request("UnloadCutscene", "Page", {.showLoadingScreen = false});
    Request("LoadMenu", "Menu");
    EXPECT_EQ(Settle(),
              "dark loading left:Page UnloadCutscene! LoadCutscene! left:Menu loaded ready:Menu LoadMenu! clear");
}

// Each change holds the screen dark until it ends, so that nobody else's hold is let go early.
TEST_F(SceneLoaderTest, AChangeAskedForAsAnOverlayLeavesDarkensTheScreenForItself) {
    GoTo("Yard");
    Request("LoadCutscene", "Film", {.callback = [this] { Request("LoadLocation", "Menu"); }});
    Settle();
    Request("UnloadCutscene", "Film", {.showLoadingScreen = false});
    // The second "dark" comes before the first "clear": the new change takes its own hold on the
    // screen before the unload gives up its own.
    EXPECT_EQ(
        Settle(),
        "dark left:Film music-anew UnloadCutscene! dark clear loading left:Yard loaded ready:Menu LoadLocation! clear");
}

TEST_F(SceneLoaderTest, OverlaysGoWithTheirMainSceneAndNeverCallBack) {
    GoTo("Yard");
    Request("LoadDiary", "Page");
    Settle();
    GoTo("Menu");
    EXPECT_THAT(Loaded(), ElementsAre("menu"));

    Request("UnloadDiary", "Page");
    // No "LoadDiary!" stands between the last two words, so the callback kept for Page went with
    // the main scene. Unloading something that is not there warns but still calls back.
    EXPECT_THAT(Settle(), EndsWith("UnloadDiary! clear"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("not loaded")));
}

TEST_F(SceneLoaderTest, NoBadRequestLeavesTheLoaderBusy) {
    Request("LoadLocation", "");
    Request("LoadCutscene", "Lost");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Null location"), HasSubstr("nowhere")));
    // Both requests fail before anything is darkened, and the next request is served as usual.
    EXPECT_EQ(Settle(), "");

    // Held in an optional so that the test can destroy the source while the load waits for its
    // task. The load then goes on, and even a callback that throws does not keep the screen from
    // clearing.
    std::optional<Engine::TaskSource> work(std::in_place);
    Request("LoadMenu", "Menu", {.callback = [] { throw std::runtime_error("oops"); }, .asyncTask = work->GetTask()});
    EXPECT_EQ(Settle(), "dark loading");
    work.reset();
    EXPECT_EQ(Settle(), "left: loaded ready:Menu clear");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("abandoned"), "oops"));
}

TEST_F(SceneLoaderTest, AFadeThatEndsLateDoesNotBringTheLoadingScreenBack) {
    fadeDelay = 1;
    Request("LoadCutscene", "Film");
    // The loading screen is turned on when the fade ends. Here that is a second late, after the
    // load is over, so "loading" must not appear at all.
    EXPECT_EQ(Settle(), "dark loaded clear ready:Film");
}

TEST_F(SceneLoaderTest, QueuedRequestsRunOneAfterTheOther) {
    Request("Queued", "Lost");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere")));
    Request("Queued", "Yard", {.showLoadingScreen = false});
    Request("Queued", "Menu", {.showLoadingScreen = false});
    // The same pair raised directly would lose its second request. Here Menu starts on Yard's
    // callback, before Yard's "clear", so the two holds on the screen overlap. The failed request
    // for Lost does not block the queue.
    EXPECT_EQ(Settle(), "dark left: music-on ready:Yard Queued! dark clear left:Yard ready:Menu Queued! clear");
}

TEST_F(SceneLoaderTest, ARequestThatNobodyServesCallsBackOnlyIfItResolvesItself) {
    Find("SceneLoader").SetActive(false);
    Request("LoadMenu", "Menu");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("nobody picked it up")));
    Asset<SceneLoadRequestEventChannelSO>("Queued").RaiseAutoResolveEvent({.callback = [this] { Hear("resolved"); }});
    // "LoadMenu!" is missing, since a plain request leaves the callback to whoever serves it.
    EXPECT_EQ(Settle(), "resolved");
}

TEST_F(SceneLoaderTest, TheTimedLoadingScreenGoesBeforeOrAfterTheFade) {
    const auto& channel = Asset<LoadingScreenEventChannelSO>("TimedLoadingScreenChannel");
    channel.RaiseEvent(2, false, [this] { Hear("over"); });
    RunSeconds(1.9f);
    EXPECT_EQ(heard, "dark loading");
    // With false the fade clears before the loading screen goes; with true, below, the loading
    // screen goes first. The callback comes ahead of both.
    EXPECT_EQ(Settle(), "dark loading over clear loaded");
    channel.RaiseEvent(2, true, [this] { Hear("over"); });
    EXPECT_EQ(Settle(), "dark loading over loaded clear");
}

}  // namespace
}  // namespace Testing
