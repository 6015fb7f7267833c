#pragma once

#include <memory>
#include <string>

#include "engine/reflect/WiredEvent.h"
#include "orvex/localization/LocTextHelper.h"
#include "orvex/save_system/database/DatabaseableSO.h"

namespace Kelmor {

class ObjectiveData;
class ObjectiveManager;

/// A task with a deadline in days. Its subclasses say what must be done; a plain one can only run out.
class ObjectiveSO : public Orvex::DatabaseableSO {
public:
    static void Describe(Engine::Type<ObjectiveSO>& type);

    /// A record of the matching kind, not yet started.
    virtual std::shared_ptr<ObjectiveData> CreateObjectiveData(ObjectiveManager& manager) const;

    // In the current language.
    std::string Title() const { return titleLoc.Text(); }
    virtual std::string GetProgressText(float currentValue, float targetValue) const;
    std::string GetDayProgressText(int daysLeft) const;
    std::string GetStartNotificationText() const { return WithTitle(startObjectiveNotificationFormat); }
    std::string GetSuccessNotificationText() const { return WithTitle(successObjectiveNotificationFormat); }
    std::string GetFailedNotificationText() const { return WithTitle(failedObjectiveNotificationFormat); }

    int duration = 0;  // Days.
    /// Whether a day is counted when the date changes, or already when the last car has left.
    bool decayAfterSummary = true;
    bool showNotification = false;
    Engine::WiredEvent onSuccessEvent;
    Engine::WiredEvent onFailedEvent;

protected:
    Orvex::LocTextHelper progressTextFormat{"({VALUE}/{TARGET VALUE})"};

private:
    std::string WithTitle(const Orvex::LocTextHelper& format) const;
    void CheckCanBeSaved(Engine::Findings& findings) const;

    Orvex::LocTextHelper titleLoc;
    bool hideDuration = false;
    Orvex::LocTextHelper durationTemplateLoc{"Payment due in {0} days"};
    Orvex::LocTextHelper dueTodayTemplateLoc{"Payment due today"};
    Orvex::LocTextHelper startObjectiveNotificationFormat{"{TITLE} started."};
    Orvex::LocTextHelper successObjectiveNotificationFormat{"{TITLE} success."};
    Orvex::LocTextHelper failedObjectiveNotificationFormat{"{TITLE} failed."};
};

}  // namespace Kelmor
