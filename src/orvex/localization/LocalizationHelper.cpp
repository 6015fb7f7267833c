/*
 * Writes the translated text into a Text component when the component is enabled and whenever the
 * language changes. An inactive object skips the language change and catches up in OnEnabled.
 * OnDestroyed must remove the subscription, which holds a pointer to this component.
 */
#include "orvex/localization/LocalizationHelper.h"

#include <string>

#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"

namespace Orvex {

ENGINE_REGISTER(LocalizationHelper);

void LocalizationHelper::Describe(Engine::Type<LocalizationHelper>& type) {
    type.Field("targetText", &LocalizationHelper::targetText)
        .Required("locTextHelper", &LocalizationHelper::locTextHelper);
}

void LocalizationHelper::OnCreated() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &LocalizationHelper::UpdateText});
    if (!targetText) targetText = GetComponent<Engine::Text>();
}

void LocalizationHelper::OnDestroyed() {
    Engine::Service<Engine::Localization>().onLanguageChanged.RemoveAllOf(this);
}

void LocalizationHelper::UpdateText() const {
    if (!targetText || !GetObject().IsActive()) return;
    const std::string text = locTextHelper.Text();
    // Text equal to the key means that no translation was found or that the key is not to be
    // localized.
    if (text != locTextHelper.GetKey()) targetText->SetText(text);
}

}  // namespace Orvex
