/*
 * Describes how cutscenes, their pages and their subtitles are read from content, and has them
 * checked. What a cutscene must contain depends on the entry that shows it, so the check is handed
 * on to the prefab. `CutsceneBaseEntry` calls `PreparePictures` before its pages are shown.
 */
#include "kelmor/cutscene/CutsceneSO.h"

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoClip.h"
#include "kelmor/cutscene/CutsceneBaseEntry.h"

namespace Kelmor {

void CutsceneData::Describe(Engine::Type<CutsceneData>& type) {
    type.Field("image", &CutsceneData::image)
        .Field("locTextKey", &CutsceneData::locTextKey)
        .ShortForm([](CutsceneData& self, const Engine::Node& node, Engine::Reader& reader) {
            // The order of the arguments is the order of the items in content, so swapping them
            // would misread pages written in the short form.
            reader.ReadItems(node, self.image, self.locTextKey);
        });
}

void CutsceneSubtitleData::Describe(Engine::Type<CutsceneSubtitleData>& type) {
    using Self = CutsceneSubtitleData;
    type.Field("startTime", &Self::startTime)
        .Field("endTime", &Self::endTime)
        .Field("fadeInTime", &Self::fadeInTime)
        .Field("fadeInEase", &Self::fadeInEase)
        .Field("fadeOutTime", &Self::fadeOutTime)
        .Field("fadeOutEase", &Self::fadeOutEase)
        .Field("leftSubtitle", &Self::leftSubtitle)
        .Field("rightSubtitle", &Self::rightSubtitle)
        .Field("centerSubtitle", &Self::centerSubtitle)
        .Field("alwaysShown", &Self::alwaysShown)
        .Field("disableOnLanguage", &Self::disableOnLanguage);
}

bool CutsceneSubtitleData::IsActive() const {
    // `alwaysShown` wins over the language. With it false and `disableOnLanguage` set to "French",
    // the subtitle is dropped in French and active in the others; the name has to match exactly.
    return alwaysShown || Engine::Service<Engine::Localization>().CurrentLanguage().Name() != disableOnLanguage;
}

ENGINE_REGISTER(CutsceneSO);

void CutsceneSO::Describe(Engine::Type<CutsceneSO>& type) {
    // Pages, film and subtitles are optional here, because no entry needs to use them all.
    type.Base<GameSceneDataSO>()
        .Field("cutsceneType", &CutsceneSO::cutsceneType)
        .Required("cutscenePrefab", &CutsceneSO::cutscenePrefab)
        .Field("cutsceneDataList", &CutsceneSO::cutsceneDataList)
        .Field("videoClip", &CutsceneSO::videoClip)
        .Field("subtitleDataList", &CutsceneSO::subtitleDataList)
        .Rule(&CutsceneSO::CheckFitsEntry);
}

void CutsceneSO::CheckFitsEntry(Engine::Findings& findings) const {
    // Without a prefab there is no entry to ask; `Required` covers that case.
    if (cutscenePrefab) cutscenePrefab->CheckCutscene(*this, findings);
}

void CutsceneSO::PreparePictures() const {
    for (const CutsceneData& page : cutsceneDataList) {
        // A page may consist of text alone, and then has no texture to prepare.
        if (page.image) Engine::Service<Engine::Renderer>().Prepare(page.image->GetTexture());
    }
}

}  // namespace Kelmor
