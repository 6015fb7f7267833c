#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "kelmor/credits/CreditsEntry.h"

namespace Engine {
class SizeFitter;
}

namespace Kelmor {

class CreditsDataSO;

/// Stacks the blocks of the credits, and rolls them upwards through its view.
class CreditsRollController : public Engine::Component {
public:
    static void Describe(Engine::Type<CreditsRollController>& type);

    /// Uses the blocks that are already placed, in order, and makes more as needed.
    void SetCreditsEntries(const CreditsDataSO& dataSO);
    /// Rolls by the content's height and `scrollStopPosition` view heights more, and then calls back.
    void StartCreditRoll(float scrollStopPosition, Engine::Callback<> callback);
    /// From 0 to 1.
    float GetScrollNormalizeValue() const;
    void KillScrollTween() const { scrollTween.Kill(); }

protected:
    void OnDestroyed() override { KillScrollTween(); }

private:
    void CheckSpeed(Engine::Findings& findings) const;
    Engine::Routine RollOnceLaidOut(float scrollStopPosition, Engine::Callback<> callback);
    void DisableLayoutGroup() const;

    float scrollSpeed = 0;  // Units a second.
    Engine::Ease scrollEase = Engine::Ease::Linear;
    Engine::Ref<Engine::Transform> rollRectTransform;
    Engine::Template<CreditsEntry> creditEntryPrefab;
    Engine::Ref<Engine::LayoutGroup> layoutGroup;
    Engine::Ref<Engine::SizeFitter> contentSizeFitter;
    Engine::Ref<Engine::Transform> contentParent;

    std::vector<Engine::Ref<CreditsEntry>> creditEntries;
    Engine::Tween scrollTween;
    float endPosition = 0;
};

}  // namespace Kelmor
