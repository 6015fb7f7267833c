/*
 * Loads the written pages of a diary, checks them against their templates and numbers them. A page
 * comes from named fields or from a short list, which ReadShortForm turns into the same fields.
 * Once the pages are there, by loading or by the constructor, StampPages gives them their owner
 * and index, and stickers are saved and found again by that index.
 */
#include "kelmor/diary/record/DiarySO.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/localization/TermTable.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "kelmor/diary/book/DiaryPageUI.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

void DiaryPageData::Describe(Engine::Type<DiaryPageData>& type) {
    type.Required("pagePrefab", &DiaryPageData::pagePrefab)
        .Field("locTitle", &DiaryPageData::locTitle)
        .Field("locContent", &DiaryPageData::locContent)
        .Field("isAnyImage", &DiaryPageData::isAnyImage)
        .Field("isMultipleImages", &DiaryPageData::isMultipleImages)
        .Field("image", &DiaryPageData::image)
        .Field("images", &DiaryPageData::images)
        .ShortForm(ReadShortForm)
        .Rule(&DiaryPageData::CheckAgainstTemplate);
}

void DiaryPageData::SetDiarySO(DiarySO* owner, int index) {
    diarySO = owner;
    pageIndex = index;
}

DiaryPageUI& DiaryPageData::CreatePageUI(Engine::Object& parent) const {
    return pagePrefab.Instantiate(&parent);
}

void DiaryPageData::ReadShortForm(DiaryPageData& page, const Engine::Node& node, Engine::Reader& reader) {
    constexpr size_t FIRST_PICTURE = 3;
    const std::vector<Engine::Node>& items = node.Items();
    if (items.size() < FIRST_PICTURE) node.Fail("expected [template, title, body, pictures...]");
    reader.Read(page.pagePrefab, items[0]);
    reader.Read(page.locTitle, items[1]);
    reader.Read(page.locContent, items[2]);
    for (size_t i = FIRST_PICTURE; i < items.size(); ++i) reader.Read(page.images.emplace_back(), items[i]);

    // The flags follow from the number of pictures: a list of three items has none and leaves both
    // false, four items set isAnyImage and image, and five set isMultipleImages. A single picture
    // stays in images as well.
    page.isAnyImage = page.images.size() == 1;
    page.isMultipleImages = page.images.size() > 1;
    if (page.isAnyImage) page.image = page.images.front();
}

// Builds the page for real and asks it what fits, since the room depends on the template. Without
// a template there is nothing to measure, and the check ends at once.
void DiaryPageData::CheckAgainstTemplate(Engine::Findings& findings) const {
    if (!pagePrefab) return;
    // A root of its own for the trial page, which keeps it apart from the scenes in use.
    const Engine::TreeRoot scratch("diary page");
    DiaryPageUI& page = CreatePageUI(*scratch);
    if (!page.HasRoomForImages(*this)) findings.Error("the page has more pictures than its template shows", "images");

    const auto checkBody = [&](const std::string& body, const std::string& name) {
        if (Orvex::TextUtils::HasOneCharacterLine(body)) {
            findings.Warning(name + " has a line of one character, which is not written", "locContent");
        }
        if (!page.HasRoomForText(body)) findings.Warning(name + " runs off the page", "locContent");
    };
    const auto& terms = Engine::Service<Engine::TermTable>().Entries();
    if (const auto term = terms.find(locContent); term != terms.end()) {
        // The translations differ in length, so the body is checked in each language and the
        // finding names the code of the one concerned.
        for (const auto& [code, body] : term->second.texts) checkBody(body, fmt::format("'{}' ({})", locContent, code));
    } else if (!locContent.empty()) {
        // Text that is no term is still legal and is measured as it stands. An empty body gives no
        // finding.
        findings.Warning(fmt::format("'{}' is not a term, so it is shown as it stands", locContent), "locContent");
        checkBody(locContent, "the text");
    }
}

ENGINE_REGISTER(DiarySO);

void DiarySO::Describe(Engine::Type<DiarySO>& type) {
    type.Base<GameSceneDataSO>().Field("diaryPages", &DiarySO::diaryPages);
}

DiarySO::DiarySO(std::vector<DiaryPageData> pages) : diaryPages(std::move(pages)) {
    StampPages();
}

// Numbers the pages from 0 in list order. Saved placements carry this number, so moving or
// inserting a page shifts the stickers of existing saves onto other pages.
void DiarySO::StampPages() {
    for (int index = 0; DiaryPageData & page : diaryPages) page.SetDiarySO(this, index++);
}

}  // namespace Kelmor
