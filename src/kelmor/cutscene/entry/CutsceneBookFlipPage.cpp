/*
 * Puts the words on one leaf of a book, and relies on `text` being wired, since `SetText` writes
 * straight to it.
 */
#include "kelmor/cutscene/entry/CutsceneBookFlipPage.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"

namespace Kelmor {

ENGINE_REGISTER(CutsceneBookFlipPage);

void CutsceneBookFlipPage::Describe(Engine::Type<CutsceneBookFlipPage>& type) {
    type.Required("text", &CutsceneBookFlipPage::text);
}

void CutsceneBookFlipPage::SetText(std::string_view newText) {
    text->SetText(newText);
}

}  // namespace Kelmor
