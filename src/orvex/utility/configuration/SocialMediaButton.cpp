/*
 * Connects a button's click to a link asset when the component starts, and lets that same asset
 * decide whether the object is shown.
 */
#include "orvex/utility/configuration/SocialMediaButton.h"

#include "engine/reflect/Type.h"
#include "engine/ui/widgets/Button.h"
#include "orvex/utility/configuration/SocialMediaSO.h"

namespace Orvex {

ENGINE_REGISTER(SocialMediaButton);

void SocialMediaButton::Describe(Engine::Type<SocialMediaButton>& type) {
    type.Required("socialMediaSO", &SocialMediaButton::socialMediaSO)
        .Field("button", &SocialMediaButton::button)
        .Action("OpenURL", &SocialMediaButton::OpenURL);
}

void SocialMediaButton::OpenURL() const {
    socialMediaSO->OpenURL();
}

void SocialMediaButton::OnStarted() {
    if (!button) button = GetComponent<Engine::Button>();
    button->onClick.AddListener({this, &SocialMediaButton::OpenURL});
    // Nothing here listens to `OnGameModeChange`, so a later change of mode leaves the object as
    // it was set at this point.
    socialMediaSO->SetObjectActive(GetObject());
}

}  // namespace Orvex
