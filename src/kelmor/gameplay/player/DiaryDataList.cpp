/*
 * Works on a book as a list of shared pages. Filtering copies the pointers and not the pages, so a
 * change to a returned page also shows in the book.
 */
#include "kelmor/gameplay/player/DiaryDataList.h"

#include "kelmor/diary/record/DiaryData.h"

namespace Kelmor::DiaryPages {

DiaryDataList Of(const DiaryDataList& book, const DiarySO* diarySO) {
    DiaryDataList pages = book;
    std::erase_if(pages, [diarySO](const auto& page) { return page->diarySO != diarySO; });
    return pages;
}

void AddOrUpdate(DiaryDataList& book, std::shared_ptr<DiaryData> page, int position) {
    if (!page) return;
    for (int seen = 0; std::shared_ptr<DiaryData> & stored : book) {
        // `seen` goes up only for pages of the same diary: in a book of A, B, A, position 1 of A
        // is the third entry.
        if (stored->diarySO == page->diarySO && seen++ == position) {
            stored = std::move(page);
            return;
        }
    }
    book.push_back(std::move(page));
}

std::vector<Engine::Ref<DiaryDecorationSO>> UsedDecorations(const DiaryDataList& book) {
    std::vector<Engine::Ref<DiaryDecorationSO>> used;
    for (const auto& page : book) {
        for (const auto& decoration : page->GetAllDecorations()) used.push_back(decoration);
    }
    return used;
}

void LoadSOReferences(DiaryDataList& book) {
    // Empty entries go first, because the functions here use stored pages unchecked.
    std::erase(book, nullptr);
    for (const auto& page : book) page->LoadSOReferences();
}

}  // namespace Kelmor::DiaryPages
