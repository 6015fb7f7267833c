/*
 * Shows a newspaper page, with the date in the current language and the headlines in a layout
 * created for their number. SetNewsEntry replaces both the paper and its layout, while Refresh,
 * run on start and on a language change, rewrites the texts in the layout already there. Both end
 * in UpdateNews, which does nothing until a paper and a layout are present.
 */
#include "kelmor/newspaper/NewsPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/localization/DatePattern.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/newspaper/NewsLayout.h"
#include "kelmor/newspaper/NewspaperSO.h"
#include "kelmor/setting/GameSettingManager.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

ENGINE_REGISTER(NewsPanel);

void NewsPanel::Describe(Engine::Type<NewsPanel>& type) {
    type.Required("playerDataSO", &NewsPanel::playerDataSO)
        .Required("dateText", &NewsPanel::dateText)
        .Field("dateFormat", &NewsPanel::dateFormat)
        .Field("formatFolowLanguageList", &NewsPanel::formatFolowLanguageList)
        .Required("layoutParent", &NewsPanel::layoutParent);
}

void NewsPanel::OnCreated() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &NewsPanel::Refresh});
}

void NewsPanel::OnDestroyed() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Remove({this, &NewsPanel::Refresh});
}

void NewsPanel::SetNewsEntry(const NewspaperSO* paper) {
    if (!paper) return;
    UpdateDate();
    newsPaperSO = paper;
    // Inactive layouts are searched for too, so that a hidden one does not stay behind under the
    // new page.
    for (const auto* layout : layoutParent->GetComponentsInChildren<NewsLayout>(Engine::Search::IncludeInactive)) {
        layout->GetObject().Destroy();
    }
    // Counts only the headlines whose conditions hold now: of 5 authored with 2 failing, a layout
    // for 3 is wanted.
    const int newsCount = static_cast<int>(paper->GetNews().size());
    const auto layout = paper->GetLayoutPrefab(newsCount);
    if (!layout) {
        Orvex::DebugManager::LogWarning(fmt::format("'{}' has no layout for {} headlines", paper->Name(), newsCount),
                                        this);
    }
    // A null here also drops the former layout, so later refreshes change only the date.
    layoutEntry = layout ? &layout.Instantiate(layoutParent.Get()) : nullptr;
    UpdateNews();
}

void NewsPanel::Refresh() {
    UpdateDate();
    UpdateNews();
}

void NewsPanel::UpdateDate() {
    using Engine::DatePattern::Format;
    const auto& localization = Engine::Service<Engine::Localization>();
    const std::string& language = localization.CurrentLanguage().Name();
    const Engine::DateTime date = GameConfigurationSO::GetDateTime(playerDataSO->Day());
    // Listed languages use their culture's own long pattern. The others use dateFormat, with the
    // culture supplying the month names: by default 5 March 2001 reads 05-March-2001 in English.
    if (std::ranges::count(formatFolowLanguageList, language) > 0) {
        const Engine::Culture& culture = localization.CurrentCulture();
        dateText->SetText(Format(date, culture.longDatePattern, culture));
    } else {
        dateText->SetText(Format(date, dateFormat, GameSettingManager::GetCultureInfo(language)));
    }
}

void NewsPanel::UpdateNews() {
    if (!newsPaperSO || !layoutEntry) return;
    layoutEntry->Setlayout(newsPaperSO->GetNews());
    // Activated after filling, so a layout whose template is inactive appears with its headlines
    // in place.
    layoutEntry->GetObject().SetActive(true);
}

}  // namespace Kelmor
