/*
 * Switches the fan by setting its animator's speed and dressing its rig in two combined skins. The
 * base skin tells whether the fan is selected, and the one laid over it whether it is on. Each
 * switch passes through SetActiveFan, which keeps speed, fanState and skin in step.
 */
#include "kelmor/environment/FanObject.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigDefinition.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(FanObject);

void FanObject::Describe(Engine::Type<FanObject>& type) {
    type.Field("skeletonAnimator", &FanObject::skeletonAnimator)
        .Field("fanAnimator", &FanObject::fanAnimator)
        .Field("normalSkinName", &FanObject::normalSkinName)
        .Field("selectedSkinName", &FanObject::selectedSkinName)
        .Field("onSkinName", &FanObject::onSkinName)
        .Field("offSkinName", &FanObject::offSkinName)
        .Required("onStartDayChannel", &FanObject::onStartDayChannel)
        .Field("fanState", &FanObject::fanState)
        .Action("ToggleFanOnOff", &FanObject::ToggleFanOnOff)
        .Action("SetFanSelected", &FanObject::SetFanSelected)
        .Action("SetFanNormal", &FanObject::SetFanNormal);
}

// Paired with OnDisabled, so a disabled fan does not react to the start of a day.
void FanObject::OnEnabled() {
    onStartDayChannel->RegisterListener({this, &FanObject::TurnOnFan});
}

void FanObject::OnDisabled() {
    onStartDayChannel->RemoveListener({this, &FanObject::TurnOnFan});
}

void FanObject::ToggleFanOnOff() {
    if (!fanAnimator) return;
    // The animator's speed decides here, not fanState: a speed of 0 turns the fan on at speed 1,
    // and other speeds turn it off. The selected skin stays on either way.
    if (fanAnimator->Speed() == 0) return SetActiveFan(selectedSkinName, onSkinName, 1, FanState::On);
    SetActiveFan(selectedSkinName, offSkinName, 0, FanState::Off);
}

void FanObject::SetActiveFan(std::string_view baseSkinName, std::string_view additionalSkinName, float animSpeed,
                             FanState state) {
    // Without an animator, state and skin stay unchanged too.
    if (!fanAnimator) return;
    fanAnimator->SetSpeed(animSpeed);
    fanState = state;
    SetSkin(baseSkinName, additionalSkinName);
}

void FanObject::SetSkin(std::string_view baseSkinName, std::string_view additionalSkinName) {
    if (!skeletonAnimator || !skeletonAnimator->Definition()) return;
    Engine::RigSkin combined;
    // The order matters, as the second skin is merged over the first. A name the definition does
    // not know is skipped, so the other skin still shows.
    for (const std::string_view name : {baseSkinName, additionalSkinName}) {
        if (const Engine::RigSkin* skin = skeletonAnimator->Definition()->FindSkin(name)) combined.Merge(*skin);
    }
    skeletonAnimator->SetSkin(combined);
}

}  // namespace Kelmor
