#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "orvex/localization/LocTextHelper.h"
#include "orvex/scene_management/GameSceneDataSO.h"

namespace Engine {
class Findings;
class Sprite;
}  // namespace Engine

namespace Kelmor {

class DiaryPageUI;
class DiarySO;

/// One written page of a diary. Content writes `[template, title, body, pictures...]`, or the fields by name.
struct DiaryPageData {
    static void Describe(Engine::Type<DiaryPageData>& type);

    std::string Title() const { return locTitle.Text(); }
    std::string Content() const { return Orvex::LocTextHelper(locContent).Text(); }
    void SetDiarySO(DiarySO* owner, int index);
    DiaryPageUI& CreatePageUI(Engine::Object& parent) const;

    Engine::Template<DiaryPageUI> pagePrefab;
    Orvex::LocTextHelper locTitle;
    /// A term, or else the text itself.
    std::string locContent;
    bool isAnyImage = false;
    Engine::Ref<Engine::Sprite> image;
    /// Counts only without `isAnyImage`.
    bool isMultipleImages = false;
    std::vector<Engine::Ref<Engine::Sprite>> images;

    // Where it stands. The diary sets these.
    Engine::Ref<DiarySO> diarySO;
    int pageIndex = 0;

private:
    static void ReadShortForm(DiaryPageData& page, const Engine::Node& node, Engine::Reader& reader);
    void CheckAgainstTemplate(Engine::Findings& findings) const;
};

/// What Mara writes on one evening. It is also the scene record with which the diary is opened at these pages.
class DiarySO : public Orvex::GameSceneDataSO {
public:
    static void Describe(Engine::Type<DiarySO>& type);

    DiarySO() = default;
    /// For a diary that code makes.
    explicit DiarySO(std::vector<DiaryPageData> pages);

    const std::vector<DiaryPageData>& GetDiaryPages() const { return diaryPages; }

protected:
    void OnLoaded() override { StampPages(); }

private:
    void StampPages();

    std::vector<DiaryPageData> diaryPages;
};

}  // namespace Kelmor
