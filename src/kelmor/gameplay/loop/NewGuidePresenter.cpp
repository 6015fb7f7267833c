/*
 * Raises one window request for each newly unlocked page, counts the windows down as they close,
 * and calls back once when the last is shut. With no pages it logs a warning and calls back at
 * once, so the caller is not left waiting.
 */
#include "kelmor/gameplay/loop/NewGuidePresenter.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/guide/GuideEventChannelSO.h"
#include "kelmor/guide/GuideSO.h"
#include "orvex/utility/DebugManager.h"

namespace Kelmor {

void NewGuidePresenter::Describe(Engine::Type<NewGuidePresenter>& type) {
    type.Required("openGuideWindowChannel", &NewGuidePresenter::openGuideWindowChannel)
        .Required("openOffenseGuideWindowChannel", &NewGuidePresenter::openOffenseGuideWindowChannel);
}

void NewGuidePresenter::OpenGuides(const DaySO& day, const PlayerDataManager& player, Engine::Callback<> onClosed) {
    const GuideList pages = day.GetFirstGuideAndOffenseGuideSO();
    if (pages.empty()) {
        Orvex::DebugManager::LogWarning(day.Name() +
                                        " is set to unlock guides, but no guides are included in the list");
        return onClosed();
    }

    // The callback and the count are set before the first event is raised, so that a window
    // closing during the loop is already counted.
    onAllClosed = std::move(onClosed);
    newGuideCount = static_cast<int>(pages.size());
    // Each window has one place for standing alone and another for standing beside the other.
    const int windowIndex = newGuideCount - 1;
    // Raised in reverse, so the page listed first comes last. One page gives window index 0; two
    // pages both get 1.
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        const auto& channel = (*page)->isOffenseRelated ? openOffenseGuideWindowChannel : openGuideWindowChannel;
        channel->RaiseEvent(page->Get(), player.UnlockedGuides(), {this, &NewGuidePresenter::OnNewGuideClosed},
                            windowIndex);
    }
}

void NewGuidePresenter::OnNewGuideClosed() {
    // The stored callback is cleared before it runs, so it may open further guides without losing
    // the new callback.
    if (--newGuideCount <= 0) std::exchange(onAllClosed, nullptr)();
}

}  // namespace Kelmor
