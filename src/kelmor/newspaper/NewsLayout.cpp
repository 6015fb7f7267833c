/*
 * Deals a page's headlines out to its entries by position.
 */
#include "kelmor/newspaper/NewsLayout.h"

#include "engine/reflect/Type.h"
#include "kelmor/newspaper/NewsEntry.h"

namespace Kelmor {

ENGINE_REGISTER(NewsLayout);

void NewsLayout::Describe(Engine::Type<NewsLayout>& type) {
    type.Field("entries", &NewsLayout::entries);
}

void NewsLayout::Setlayout(std::span<const NewsSetting* const> news) {
    // With 4 entries and 3 headlines, the last entry gets null and hides itself.
    for (size_t i = 0; i < entries.size(); ++i) entries[i]->SetEntry(i < news.size() ? news[i] : nullptr);
}

}  // namespace Kelmor
