/*
 * Turns typed text into diary pages and shows them in the book. Adding and clearing both end in
 * AppendPage, which wraps the text in a page, a diary of that one page and a record, and then
 * shows the whole list again.
 */
#include "kelmor/diary/DiaryEditorPreviewController.h"

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "kelmor/diary/book/DiaryPageUI.h"
#include "kelmor/diary/book/DiaryPanel.h"

namespace Kelmor {

ENGINE_REGISTER(DiaryEditorPreviewController);

void DiaryEditorPreviewController::Describe(Engine::Type<DiaryEditorPreviewController>& type) {
    using Self = DiaryEditorPreviewController;
    type.Required("diaryPanel", &Self::diaryPanel)
        .Required("titleTextField", &Self::titleTextField)
        .Required("contentTextField", &Self::contentTextField)
        .Required("addButton", &Self::addButton)
        .Required("clearButton", &Self::clearButton)
        .Required("diaryPagePrefab", &Self::diaryPagePrefab);
}

void DiaryEditorPreviewController::OnStarted() {
    addButton->onClick.AddListener(
        {this, [this] { AddDiary(titleTextField->GetText(), contentTextField->GetText()); }});
    clearButton->onClick.AddListener({this, &DiaryEditorPreviewController::ClearDiary});
    // Gives the book its blank page before anything is typed.
    ClearDiary();
}

void DiaryEditorPreviewController::AddDiary(const std::string& title, const std::string& content) {
    if (!title.empty() || !content.empty()) AppendPage(title, content);
}

void DiaryEditorPreviewController::ClearDiary() {
    // The records go before the diaries that they refer to.
    diaryList.clear();
    diaries.clear();
    AppendPage("", "");
}

void DiaryEditorPreviewController::AppendPage(const std::string& title, const std::string& content) {
    DiaryPageData page;
    page.pagePrefab = diaryPagePrefab;
    page.locTitle.SetKey(title);
    page.locContent = content;
    // Held by pointer, so that a diary keeps its address when the vector grows and the earlier
    // records still refer to it.
    diaries.push_back(std::make_unique<DiarySO>(std::vector{page}));
    diaryList.push_back(std::make_shared<DiaryData>(*diaries.back()));
    diaryPanel->ShowDiary(diaryList);
}

}  // namespace Kelmor
