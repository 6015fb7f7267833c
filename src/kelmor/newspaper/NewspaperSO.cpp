/*
 * Holds a paper's authored headlines and layouts and answers which of them apply now. GetNews
 * filters the headlines by their conditions, and NewsPanel passes the number left to
 * GetLayoutPrefab to choose an arrangement.
 */
#include "kelmor/newspaper/NewspaperSO.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "kelmor/newspaper/NewsLayout.h"
#include "orvex/localization/LocTextHelper.h"

namespace Kelmor {

void NewsSetting::Describe(Engine::Type<NewsSetting>& type) {
    type.Field("headlineLocKey", &NewsSetting::headlineLocKey)
        .Required("headlineSprite", &NewsSetting::headlineSprite)
        .Field("conditions", &NewsSetting::conditions)
        .Field("conditionOperation", &NewsSetting::conditionOperation)
        .Field("onNewsShown", &NewsSetting::onNewsShown);
}

std::string NewsSetting::Headline() const {
    // Looked up from the key on each call and not kept, so refilling a page asks for the text
    // again.
    return Orvex::LocTextHelper(headlineLocKey).Text();
}

void NewsLayoutSetting::Describe(Engine::Type<NewsLayoutSetting>& type) {
    type.Field("minNewsCount", &NewsLayoutSetting::minNewsCount)
        .Field("maxNewsCount", &NewsLayoutSetting::maxNewsCount)
        .Required("layoutPrefab", &NewsLayoutSetting::layoutPrefab);
}

ENGINE_REGISTER(NewspaperSO);

void NewspaperSO::Describe(Engine::Type<NewspaperSO>& type) {
    type.Field("newsList", &NewspaperSO::newsList).Field("layoutNewsList", &NewspaperSO::layoutNewsList);
}

std::vector<const NewsSetting*> NewspaperSO::GetNews() const {
    std::vector<const NewsSetting*> shown;
    for (const NewsSetting& news : newsList) {
        if (!news.CheckConditions()) continue;
        // Asking has an effect: every call runs this event for each headline it returns.
        news.onNewsShown.Invoke();
        // Points into newsList, so the result must not outlive the paper or a change to that list.
        shown.push_back(&news);
    }
    return shown;
}

Engine::Template<NewsLayout> NewspaperSO::GetLayoutPrefab(int newsCount) const {
    Engine::Template<NewsLayout> chosen;
    for (const NewsLayoutSetting& layout : layoutNewsList) {
        // Both bounds count, and the last match wins: with ranges 1 to 3 and 3 to 5, three
        // headlines get the second layout. No match leaves the template empty.
        if (layout.minNewsCount <= newsCount && newsCount <= layout.maxNewsCount) chosen = layout.layoutPrefab;
    }
    return chosen;
}

}  // namespace Kelmor
