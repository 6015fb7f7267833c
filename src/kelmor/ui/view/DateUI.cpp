/*
 * Writes the player's current day as a date into a text, after a prefix. The text is built at the
 * start, then again whenever the channel fires, the language changes or the date format changes.
 * Nothing is cached here: each refresh asks for the day and the format anew.
 */
#include "kelmor/ui/view/DateUI.h"

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/setting/GameSettingManager.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(DateUI);

void DateUI::Describe(Engine::Type<DateUI>& type) {
    type.Field("prefixTextHelper", &DateUI::prefixTextHelper)
        .Field("customConjunction", &DateUI::customConjunction)
        .Required("dateText", &DateUI::dateText)
        .Required("playerDataSO", &DateUI::playerDataSO)
        .Required("onChangeChannel", &DateUI::onChangeChannel)
        .Action("UpdateDate", &DateUI::UpdateDate);
}

void DateUI::UpdateDate() const {
    const std::string date =
        GameConfigurationSO::GetDate(playerDataSO->Day(), GameSettingManager::GetDateFormat(customConjunction));
    // With an empty prefix the joining space would lead the text; trimming removes it, so " 3/4"
    // becomes "3/4".
    dateText->SetText(Engine::Utf8::Trim(prefixTextHelper.Text() + " " + date));
}

void DateUI::OnCreated() {
    const Engine::Callback<> refresh{this, &DateUI::UpdateDate};
    onChangeChannel->RegisterListener(refresh);
    Engine::Service<Engine::Localization>().onLanguageChanged.Add(refresh);
    GameSettingManager::OnDateFormatChange().Add(refresh);
}

void DateUI::OnDestroyed() {
    // Built again from the same object and method, to name the listener that OnCreated added. A
    // source added there needs its removal here too.
    const Engine::Callback<> refresh{this, &DateUI::UpdateDate};
    onChangeChannel->RemoveListener(refresh);
    Engine::Service<Engine::Localization>().onLanguageChanged.Remove(refresh);
    GameSettingManager::OnDateFormatChange().Remove(refresh);
}

}  // namespace Kelmor
