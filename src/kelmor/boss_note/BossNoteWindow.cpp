/*
 * Fills the memo window and keeps it current. The day event hands over the memo, UpdateBossNote
 * writes its text and rules, and a change of language runs that method again. The drawn paragraphs
 * sit in a service that the windows share, while each window holds its own reference to the memo.
 * The day's end clears both, so the next showing starts with a new draw.
 */
#include "kelmor/boss_note/BossNoteWindow.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/boss_note/BossNoteSO.h"
#include "kelmor/boss_note/window/BossNoteRuleContainer.h"
#include "kelmor/boss_note/window/HandTransceiver.h"
#include "kelmor/gameplay/day/DayEventChannelSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "orvex/utility/variable/BoolVariableSO.h"

namespace Kelmor {

ENGINE_REGISTER(BossNoteWindow);

namespace {

// The draw is kept as text helpers, not as finished text, so that the same paragraphs can be
// written again in another language. The optional tells a memo not yet drawn from one that was
// drawn and has no paragraphs.
struct DrawnMemo {
    std::optional<std::vector<Orvex::LocTextHelper>> memoContentList;  // None until the day's first showing.
};

}  // namespace

void BossNoteWindow::Describe(Engine::Type<BossNoteWindow>& type) {
    type.Base<BaseWindow>()
        .Required("noteText", &BossNoteWindow::noteText)
        .Required("mainRuleContainer", &BossNoteWindow::mainRuleContainer)
        .Required("allRuleContainter", &BossNoteWindow::allRuleContainter)
        .Field("animateAllRulesContainer", &BossNoteWindow::animateAllRulesContainer)
        .Required("playerDataSO", &BossNoteWindow::playerDataSO)
        .Field("dayEventChannel", &BossNoteWindow::dayEventChannel)
        .Field("dayEndChannel", &BossNoteWindow::dayEndChannel)
        .Field("onPaymentRejectChannel", &BossNoteWindow::onPaymentRejectChannel)
        .Field("htComponent", &BossNoteWindow::htComponent)
        .Field("htButton", &BossNoteWindow::htButton)
        .Field("htOpenPosition", &BossNoteWindow::htOpenPosition)
        .Field("htClosePosition", &BossNoteWindow::htClosePosition)
        .Action("AutoCloseWindow", &BossNoteWindow::AutoCloseWindow)
        .Rule(&BossNoteWindow::CheckTransceiver);
}

void BossNoteWindow::ShowNote(const DaySO* daySO) {
    // The day must not be null, but its memo may be: UpdateBossNote then returns and leaves the
    // window's contents as they were.
    bossNoteSO = daySO->bossNoteSO;
    UpdateBossNote();
}

void BossNoteWindow::UpdateBossNote() {
    if (!bossNoteSO) return;
    auto& paragraphs = Engine::Service<DrawnMemo>().memoContentList;
    // The retry variable is read only when the paragraphs are drawn, so a later change to it has
    // no effect until ResetNote. The first window to get here draws for the others.
    if (!paragraphs) paragraphs = bossNoteSO->GetTextHelperList(playerDataSO->hasRetryVariable->GetBoolValue());

    noteText->SetText(BossNoteSO::GetMemoText(*paragraphs));
    // Unlike the paragraphs, the rules are fetched from the memo at each call.
    mainRuleContainer->SetEntries(bossNoteSO->GetFirstPageNoteRules());
    allRuleContainter->SetEntries(*bossNoteSO);
}

void BossNoteWindow::ResetNote() {
    Engine::Service<DrawnMemo>().memoContentList.reset();
    // Or a change of language overnight would draw the old memo's paragraphs, and the new memo would show them.
    bossNoteSO = nullptr;
}

void BossNoteWindow::OpenWindow(Engine::Callback<> closeCallback, Engine::Callback<> onEndTransitionCallback,
                                bool useTransition) {
    BaseWindow::OpenWindow(std::move(closeCallback), std::move(onEndTransitionCallback), useTransition);
    if (animateAllRulesContainer) allRuleContainter->HideContainer();
}

void BossNoteWindow::CloseWindow(bool useTransition) {
    if (animateAllRulesContainer) allRuleContainter->CloseContainer();
    BaseWindow::CloseWindow(useTransition);
}

void BossNoteWindow::ToggleOpenHandTransceiver() {
    // Both references are used unchecked. OnInitialize binds this method to the button only where
    // there is a transceiver, and CheckTransceiver asks for the button along with it.
    htComponent->ToggleOpen();
    htButton->Deselect();
}

void BossNoteWindow::RemoveAllListeners() {
    BaseWindow::RemoveAllListeners();
    // Of the listeners this class registers, only the one for the day goes here; the others stay
    // until OnDeInitialize.
    if (dayEventChannel) dayEventChannel->RemoveListener({this, &BossNoteWindow::ShowNote});
}

void BossNoteWindow::OnInitialize() {
    // Each channel is optional, and a window without one simply does not react to that event.
    // Whatever is registered here needs its counterpart in OnDeInitialize, since the callbacks
    // hold a bare `this`.
    if (dayEventChannel) dayEventChannel->RegisterListener({this, &BossNoteWindow::ShowNote});
    if (dayEndChannel) dayEndChannel->RegisterListener({this, &BossNoteWindow::ResetNote});
    if (onPaymentRejectChannel) onPaymentRejectChannel->RegisterListener({this, &BossNoteWindow::AutoCloseWindow});
    if (htComponent) {
        htButton->onClick.AddListener({this, &BossNoteWindow::ToggleOpenHandTransceiver});
        htComponent->Initialize(*htOpenPosition, *htClosePosition);
    }
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &BossNoteWindow::UpdateBossNote});
    // Writes the memo at once if ShowNote has already set one; otherwise this changes nothing.
    UpdateBossNote();
}

void BossNoteWindow::OnDeInitialize() {
    if (dayEventChannel) dayEventChannel->RemoveListener({this, &BossNoteWindow::ShowNote});
    if (dayEndChannel) dayEndChannel->RemoveListener({this, &BossNoteWindow::ResetNote});
    if (onPaymentRejectChannel) onPaymentRejectChannel->RemoveListener({this, &BossNoteWindow::AutoCloseWindow});
    Engine::Service<Engine::Localization>().onLanguageChanged.Remove({this, &BossNoteWindow::UpdateBossNote});
}

void BossNoteWindow::OnCloseWindow() {
    if (htComponent) htComponent->CloseNoTransition();
}

void BossNoteWindow::CheckTransceiver(Engine::Findings& findings) const {
    // OnInitialize dereferences all three as soon as htComponent is set, so content that lacks one
    // is reported here. Without a transceiver they may be empty.
    if (htComponent && !(htButton && htOpenPosition && htClosePosition)) {
        findings.Error("a transceiver needs 'htButton', 'htOpenPosition' and 'htClosePosition'", "htComponent");
    }
}

}  // namespace Kelmor
