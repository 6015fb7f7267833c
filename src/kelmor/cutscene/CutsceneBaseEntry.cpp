/*
 * Holds what the entries of cutscenes share: the start, access to the pages, and the way back to
 * the manager. `PlayCutscene` stores the manager and the cutscene before it calls
 * `OnPlayCutscene`, which may need both at once.
 */
#include "kelmor/cutscene/CutsceneBaseEntry.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/text/Text.h"
#include "engine/text/Typewriter.h"
#include "kelmor/cutscene/CutsceneManager.h"
#include "kelmor/cutscene/CutsceneSO.h"

namespace Kelmor {

void CutsceneBaseEntry::PlayCutscene(Engine::Ref<CutsceneManager> manager, const CutsceneSO& cutscene) {
    cutsceneManager = std::move(manager);
    cutsceneSO = &cutscene;
    GetObject().SetActive(true);
    // It mostly starts behind a fade, and its later pictures come in cross-fades that would otherwise decode them.
    cutscene.PreparePictures();
    OnPlayCutscene();
}

const CutsceneData& CutsceneBaseEntry::GetCutsceneData(int index) const {
    // A negative index becomes a huge unsigned one, so `at` throws for that as well.
    return cutsceneSO->cutsceneDataList.at(index);
}

int CutsceneBaseEntry::PageCount() const {
    return static_cast<int>(cutsceneSO->cutsceneDataList.size());
}

void CutsceneBaseEntry::ShowText(Engine::Text& label, const Engine::Ref<Engine::Typewriter>& typewriter,
                                 std::string_view text) {
    label.SetText(text);
    if (typewriter && !text.empty()) typewriter->Play(text);
}

void CutsceneBaseEntry::CloseCutscene() const {
    if (cutsceneManager) cutsceneManager->CloseCutscene();
}

void CutsceneBaseEntry::SetActiveCloseButton(bool isActive) const {
    if (cutsceneManager) cutsceneManager->SetActiveCloseButton(isActive);
}

void CutsceneBaseEntry::KeepScreenAwake(bool keeps) {
    auto& screen = Engine::Service<Engine::Screen>();
    // Only a change gets through. An entry that never kept the screen awake therefore leaves the
    // sleep setting alone when `OnDestroyed` calls this with false.
    if (keeps == keepsScreenAwake || !screen.IsMobile()) return;
    keepsScreenAwake = keeps;
    screen.SetSleepAllowed(!keeps);
}

}  // namespace Kelmor
