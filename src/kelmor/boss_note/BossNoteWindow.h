#pragma once

#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kelmor {

class BossNoteRuleContainer;
class BossNoteSO;
class DayEventChannelSO;
class DaySO;
class HandTransceiver;
class PlayerDataSO;

/// Shows the day's memo. Its random paragraphs are drawn once a day, and every memo window shows that same draw.
class BossNoteWindow : public BaseWindow {
public:
    using BaseWindow::CloseWindow;
    using BaseWindow::OpenWindow;

    static void Describe(Engine::Type<BossNoteWindow>& type);

    void ShowNote(const DaySO* daySO);
    /// Writes the memo out again, in the present language.
    void UpdateBossNote();
    /// The next showing draws its paragraphs anew.
    void ResetNote();

    void OpenWindow(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback,
                    bool useTransition) override;
    void CloseWindow(bool useTransition) override;
    void AutoCloseWindow() { CloseWindow(true); }
    void ToggleOpenHandTransceiver();
    void RemoveAllListeners() override;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;
    void OnCloseWindow() override;

private:
    void CheckTransceiver(Engine::Findings& findings) const;

    Engine::Ref<Engine::Text> noteText;
    Engine::Ref<BossNoteRuleContainer> mainRuleContainer, allRuleContainter;
    bool animateAllRulesContainer = true;  // That panel starts shut, and shuts with the window.
    Engine::Ref<PlayerDataSO> playerDataSO;

    Engine::Ref<DayEventChannelSO> dayEventChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> dayEndChannel, onPaymentRejectChannel;

    // The memo of the morning has no transceiver.
    Engine::Ref<HandTransceiver> htComponent;
    Engine::Ref<Engine::Button> htButton;
    Engine::Ref<Engine::Transform> htOpenPosition, htClosePosition;

    Engine::Ref<BossNoteSO> bossNoteSO;
};

}  // namespace Kelmor
