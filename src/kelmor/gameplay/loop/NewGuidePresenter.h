#pragma once

#include "engine/content/Asset.h"

namespace Kelmor {

class DaySO;
class GuideEventChannelSO;
class PlayerDataManager;

/// Opens the guide books at the pages that a day has unlocked, and tells when the player has shut them again.
class NewGuidePresenter : public Engine::Tracked {
public:
    static void Describe(Engine::Type<NewGuidePresenter>& type);

    void OpenGuides(const DaySO& day, const PlayerDataManager& player, Engine::Callback<> onClosed);

private:
    void OnNewGuideClosed();

    Engine::Ref<GuideEventChannelSO> openGuideWindowChannel;
    Engine::Ref<GuideEventChannelSO> openOffenseGuideWindowChannel;

    int newGuideCount = 0;  // Still open.
    Engine::Callback<> onAllClosed;
};

}  // namespace Kelmor
