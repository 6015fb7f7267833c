/*
 * Picks a sprite by variable conditions and hands it to a list of images. ChangeSprite() runs once
 * at the start and, while the component is enabled, after each value applied to a variable,
 * whichever variable that is.
 */
#include "orvex/utility/condition/ChangeSpriteBasedOnVariable.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "orvex/utility/variable/VariableRuntimeController.h"

namespace Orvex {

ENGINE_REGISTER(ChangeSpriteBasedOnVariable);

void ChangeSpriteBasedOnVariable::Describe(Engine::Type<ChangeSpriteBasedOnVariable>& type) {
    type.Required("rendererList", &ChangeSpriteBasedOnVariable::rendererList)
        .Required("spriteList", &ChangeSpriteBasedOnVariable::spriteList)
        .Action("ChangeSprite", &ChangeSpriteBasedOnVariable::ChangeSprite);
}

void ChangeSpriteBasedOnVariable::ChangeSprite() const {
    const auto branch = std::ranges::find_if(spriteList, &Branch::IsConditionMatch);
    // The first matching branch ends the search even if it has no sprite; the images then stay as
    // they are, and later branches are not tried.
    if (branch == spriteList.end() || !branch->value) return;
    for (const auto& renderer : rendererList) {
        if (renderer) renderer->SetSprite(branch->value.Get());
    }
}

void ChangeSpriteBasedOnVariable::OnEnabled() {
    VariableRuntimeController::OnValueAppliedInRuntime().Add({this, &ChangeSpriteBasedOnVariable::ChangeSprite});
}

void ChangeSpriteBasedOnVariable::OnDisabled() {
    // Names the same object and method as the Add() in OnEnabled(), so the two must change
    // together.
    VariableRuntimeController::OnValueAppliedInRuntime().Remove({this, &ChangeSpriteBasedOnVariable::ChangeSprite});
}

}  // namespace Orvex
