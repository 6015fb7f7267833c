#pragma once

#include <functional>
#include <string>

#include "kelmor/ui/window/BaseWindow.h"

namespace Engine {
class Text;
}

namespace Kelmor {

/// The text of a message as a function, so that it can be worded anew in another language.
struct NotificationData {
    std::string GetText() const { return notificationTextGetter ? notificationTextGetter() : ""; }

    std::function<std::string()> notificationTextGetter;
};

/// One message. It opens, stays a moment, closes and destroys itself.
class NotificationWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<NotificationWindow>& type);

    using BaseWindow::OpenWindow;
    void OpenWindow(NotificationData data);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCloseWindow() override { GetObject().Destroy(); }

private:
    void CloseWindowAfterDuration();
    void UpdateNotificationText();

    float notificationDuration = 2;  // Seconds of scaled time, from the end of the opening.
    Engine::Ref<Engine::Text> notificationText;

    NotificationData notificationData;
};

}  // namespace Kelmor
