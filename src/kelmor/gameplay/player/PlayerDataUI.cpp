/*
 * Keeps one text label in step with a single figure from the player's data. The change channel
 * passes no value, so each raise makes the label read the figure afresh and rebuild its whole
 * text. The same update runs once at start, which fills the label before the first raise.
 */
#include "kelmor/gameplay/player/PlayerDataUI.h"

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(PlayerDataUI);

void PlayerDataUI::Describe(Engine::Type<PlayerDataUI>& type) {
    type.Required("playerDataSO", &PlayerDataUI::playerDataSO)
        .Field("type", &PlayerDataUI::type)
        .Required("onChangeChannel", &PlayerDataUI::onChangeChannel)
        .Required("valueText", &PlayerDataUI::valueText)
        .Field("prefixText", &PlayerDataUI::prefixText);
}

void PlayerDataUI::OnCreated() {
    onChangeChannel->RegisterListener({this, &PlayerDataUI::UpdateValue});
}

// Removes the same object and method pair that OnCreated added, so the channel keeps no call into
// a destroyed label.
void PlayerDataUI::OnDestroyed() {
    onChangeChannel->RemoveListener({this, &PlayerDataUI::UpdateValue});
}

void PlayerDataUI::UpdateValue() {
    valueText->SetText(prefixText + " " + GetValueText());
}

std::string PlayerDataUI::GetValueText() const {
    switch (type) {
        case Type::Money: return Engine::NumberText::General(playerDataSO->Money());
        case Type::Day: return std::to_string(playerDataSO->Day());
        case Type::Food: return std::to_string(playerDataSO->GetFoodItemsAmount());
    }
    // Reached only if `type` holds a value outside the enum; the label then shows the prefix and a
    // space.
    return {};
}

}  // namespace Kelmor
