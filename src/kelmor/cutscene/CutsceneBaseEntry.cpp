#include "kelmor/cutscene/CutsceneBaseEntry.h"

#include "kelmor/cutscene/CutsceneSO.h"

namespace Kelmor {

void CutsceneBaseEntry::PlayCutscene(Engine::Ref<CutsceneManager> manager, const CutsceneSO& cutscene) {
    cutsceneManager = std::move(manager);
    cutsceneSO = &cutscene;
    GetObject().SetActive(true);
    OnPlayCutscene();
}

const CutsceneData& CutsceneBaseEntry::GetCutsceneData(int index) const {
    return cutsceneSO->cutsceneDataList.at(index);
}

}  // namespace Kelmor
