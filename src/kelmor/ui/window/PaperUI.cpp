/*
 * Shows the one sheet that fits a page's place among its pages, and hides the others.
 */
#include "kelmor/ui/window/PaperUI.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

ENGINE_REGISTER(PaperUI);

void PaperUI::Describe(Engine::Type<PaperUI>& type) {
    type.Required("singlePagePaper", &PaperUI::singlePagePaper)
        .Required("firstPagePaper", &PaperUI::firstPagePaper)
        .Required("middlePagePaper", &PaperUI::middlePagePaper)
        .Required("lastPagePaper", &PaperUI::lastPagePaper);
}

void PaperUI::SetPage(int pageIndex, int pageCount) const {
    const auto& shown = SheetFor(pageIndex, pageCount);
    for (const auto& sheet : {singlePagePaper, firstPagePaper, middlePagePaper, lastPagePaper})
        sheet->SetActive(sheet == shown);
}

const Engine::Ref<Engine::Object>& PaperUI::SheetFor(int pageIndex, int pageCount) const {
    // Of three pages, 0 gets the first sheet, 1 the middle and 2 the last; of two, 1 is already
    // the last. A count below two, zero included, gets the single sheet whatever the index.
    if (pageCount < 2) return singlePagePaper;
    if (pageIndex == 0) return firstPagePaper;
    return pageIndex == pageCount - 1 ? lastPagePaper : middlePagePaper;
}

}  // namespace Kelmor
