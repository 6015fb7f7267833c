#pragma once

#include "engine/scene/Component.h"

namespace Kelmor {

/// Shows the one sheet, of four, that suits the page at which a window is open.
class PaperUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PaperUI>& type);

    void SetPage(int pageIndex, int pageCount) const;

private:
    const Engine::Ref<Engine::Object>& SheetFor(int pageIndex, int pageCount) const;

    Engine::Ref<Engine::Object> singlePagePaper;
    Engine::Ref<Engine::Object> firstPagePaper;
    Engine::Ref<Engine::Object> middlePagePaper;
    Engine::Ref<Engine::Object> lastPagePaper;
};

}  // namespace Kelmor
