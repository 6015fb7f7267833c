/*
 * Fills one headline slot from a setting and shows it, or hides the whole object when there is
 * none.
 */
#include "kelmor/newspaper/NewsEntry.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "kelmor/newspaper/NewspaperSO.h"

namespace Kelmor {

ENGINE_REGISTER(NewsEntry);

void NewsEntry::Describe(Engine::Type<NewsEntry>& type) {
    type.Required("headlineText", &NewsEntry::headlineText).Required("headlineImage", &NewsEntry::headlineImage);
}

void NewsEntry::SetEntry(const NewsSetting* setting) {
    GetObject().SetActive(setting != nullptr);
    // A hidden entry keeps its former text and picture until another setting replaces them.
    if (!setting) return;
    headlineText->SetText(setting->Headline());
    headlineImage->SetSprite(setting->headlineSprite);
}

}  // namespace Kelmor
