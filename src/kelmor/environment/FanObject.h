/*
 * Declares a fan whose look is built from two independent choices, selected or not and on or off.
 * Selecting changes only the first, switching sets both.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Rig;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
}

namespace Kelmor {

enum class FanState { On, Off };

/// The desk fan. It comes on with every shift, and the player may switch it.
class FanObject : public Engine::Component {
public:
    static void Describe(Engine::Type<FanObject>& type);

    // Puts on the normal skin, while ToggleFanOnOff keeps the selected one.
    void TurnOnFan() { SetActiveFan(normalSkinName, onSkinName, 1, FanState::On); }
    void ToggleFanOnOff();
    // Takes the overlay from fanState, so selecting a fan that is off combines selectedSkinName
    // with offSkinName and leaves its speed alone.
    void SetFanSelected() { SetSkin(selectedSkinName, SkinOfState()); }
    void SetFanNormal() { SetSkin(normalSkinName, SkinOfState()); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void SetActiveFan(std::string_view baseSkinName, std::string_view additionalSkinName, float animSpeed,
                      FanState state);
    void SetSkin(std::string_view baseSkinName, std::string_view additionalSkinName);
    const std::string& SkinOfState() const { return fanState == FanState::On ? onSkinName : offSkinName; }

    // This and the animator may be left unset; the methods that use them then do nothing.
    Engine::Ref<Engine::Rig> skeletonAnimator;
    Engine::Ref<Engine::Animator> fanAnimator;
    std::string normalSkinName, selectedSkinName;
    std::string onSkinName, offSkinName;  // Laid over one of the above.
    Engine::Ref<Orvex::BaseEventChannelSO> onStartDayChannel;
    // Must agree with the animator's speed from the start, since toggling reads the speed and
    // selecting reads this.
    FanState fanState = FanState::On;
};

}  // namespace Kelmor
