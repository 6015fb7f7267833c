/*
 * Shows one message and closes it after a delay. Opening stores the data and sets the text, then
 * runs the base window's opening, whose end starts the wait. While enabled, the window also
 * rebuilds its text on each language change.
 */
#include "kelmor/notification/NotificationWindow.h"

#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

ENGINE_REGISTER(NotificationWindow);

void NotificationWindow::Describe(Engine::Type<NotificationWindow>& type) {
    type.Base<BaseWindow>()
        .Field("notificationDuration", &NotificationWindow::notificationDuration)
        .Required("notificationText", &NotificationWindow::notificationText);
}

void NotificationWindow::OnEnabled() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &NotificationWindow::UpdateNotificationText});
}

void NotificationWindow::OnDisabled() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Remove(
        {this, &NotificationWindow::UpdateNotificationText});
}

void NotificationWindow::OpenWindow(NotificationData data) {
    notificationData = std::move(data);
    // The text is set before the opening starts, so the transition already shows the right words.
    UpdateNotificationText();
    OpenWindow(nullptr, {this, &NotificationWindow::CloseWindowAfterDuration}, true);
    if (!UseTransition()) CloseWindowAfterDuration();  // No opening will report its end.
}

void NotificationWindow::CloseWindowAfterDuration() {
    if (!GetObject().IsActive()) return;  // The opening also ends when its scene is unloaded.
    StartRoutine(Orvex::Utils::WaitRoutine(notificationDuration, {this, [this] { CloseWindow(true); }}));
}

// Data without a getter yields an empty string, so a language change before any message was given
// is harmless.
void NotificationWindow::UpdateNotificationText() {
    notificationText->SetText(notificationData.GetText());
}

}  // namespace Kelmor
