/*
 * Shows a list of penalties as a paged slip, with text, value and page number for one entry at a
 * time. Opening stores the list, opens the base window and draws the first page; both arrow
 * handlers then go through OpenPage, which keeps currentPage and the widgets in step. A close
 * channel can shut the window from elsewhere.
 */
#include "kelmor/penalty/PenaltyNotificationWindow.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "kelmor/cashier/CashSO.h"
#include "kelmor/ui/window/PaperUI.h"
#include "orvex/channel/BaseEventChannelSO.h"
#include "orvex/ui/EventSystemUtils.h"

namespace Kelmor {

ENGINE_REGISTER(PenaltyNotificationWindow);

void PenaltyNotificationWindow::Describe(Engine::Type<PenaltyNotificationWindow>& type) {
    using Self = PenaltyNotificationWindow;
    type.Base<BaseWindow>()
        .Required("penaltyText", &Self::penaltyText)
        .Required("valueText", &Self::valueText)
        .Required("pageNumberText", &Self::pageNumberText)
        .Required("nextButton", &Self::nextButton)
        .Required("previousButton", &Self::previousButton)
        .Required("closeChannel", &Self::closeChannel);
}

void PenaltyNotificationWindow::OpenWindow(PenaltyList penalties, Engine::Callback<> onClosed) {
    // The list must be in place before OpenPage, which reads both the entry and the page count
    // from it.
    penaltyList = std::move(penalties);
    // Three arguments select the BaseWindow overload, which the using declaration in the class
    // keeps visible beside this one.
    OpenWindow(std::move(onClosed), nullptr, true);
    OpenPage(0);
}

void PenaltyNotificationWindow::OpenPage(int index) {
    // Checked access comes first, so a bad index, or an empty list, throws before currentPage or a
    // widget has changed.
    const PenaltyData& penalty = penaltyList.at(index);
    currentPage = index;
    penaltyText->SetText(penalty.PenaltyText());
    // Pages count from 0 inside and from 1 on the slip: index 0 of three penalties reads "1/3".
    pageNumberText->SetText(fmt::format("{0}/{1}", index + 1, PageCount()));
    valueText->SetText(FormatMoney(penalty.penaltyValue));
    // With three pages, index 0 shows only the next button, 1 shows both and 2 only the previous
    // one; a single page shows neither.
    nextButton->GetObject().SetActive(index < PageCount() - 1);
    previousButton->GetObject().SetActive(index > 0);
    if (paperUI) paperUI->SetPage(index, PageCount());
}

void PenaltyNotificationWindow::OpenNextPage() {
    // Held at the last page, so a call made there just draws it again.
    OpenPage(std::min(currentPage + 1, PageCount() - 1));
    Orvex::EventSystemUtils::UnselectFromEventSystem(&nextButton->GetObject());
}

void PenaltyNotificationWindow::OpenPreviousPage() {
    OpenPage(std::max(currentPage - 1, 0));
    Orvex::EventSystemUtils::UnselectFromEventSystem(&previousButton->GetObject());
}

void PenaltyNotificationWindow::OnInitialize() {
    nextButton->onClick.AddListener({this, &PenaltyNotificationWindow::OpenNextPage});
    previousButton->onClick.AddListener({this, &PenaltyNotificationWindow::OpenPreviousPage});
    closeChannel->RegisterListener({this, &PenaltyNotificationWindow::CloseAtOnce});
}

void PenaltyNotificationWindow::OnDeInitialize() {
    closeChannel->RemoveListener({this, &PenaltyNotificationWindow::CloseAtOnce});
}

}  // namespace Kelmor
