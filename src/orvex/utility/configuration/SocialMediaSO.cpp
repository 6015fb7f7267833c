/*
 * Decides from two flags whether a link is offered, and uses that one answer both to open the link
 * and to show or hide an object.
 */
#include "orvex/utility/configuration/SocialMediaSO.h"

#include "engine/core/Application.h"
#include "engine/platform/Links.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "orvex/utility/configuration/StartGameConfigurationSO.h"

namespace Orvex {

ENGINE_REGISTER(SocialMediaSO);

void SocialMediaSO::Describe(Engine::Type<SocialMediaSO>& type) {
    type.Field("isActive", &SocialMediaSO::isActive)
        .Field("isDemoOnly", &SocialMediaSO::isDemoOnly)
        .Field("url", &SocialMediaSO::url)
        .Action("OpenURL", &SocialMediaSO::OpenURL)
        .Action("SetObjectActive", &SocialMediaSO::SetObjectActive);
}

bool SocialMediaSO::IsActive() const {
    // A demo-only link in the full game gives true && (false || false), so it is not offered. With
    // `isActive` off, the mode is not even asked for.
    return isActive && (!isDemoOnly || StartGameConfigurationSO::IsDemoMode());
}

void SocialMediaSO::OpenURL() const {
    if (!url.empty() && IsActive()) Engine::Service<Engine::Links>().Open(url);
}

void SocialMediaSO::SetObjectActive(Engine::Object& object) const {
    object.SetActive(IsActive());
}

}  // namespace Orvex
