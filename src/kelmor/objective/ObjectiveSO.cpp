/*
 * Registers the plain objective asset, builds its running record, and turns its text templates
 * into the lines shown to the player. Placeholders in braces are filled on each call, so no
 * finished text is kept here. Describe also attaches CheckCanBeSaved as a rule, which hands the
 * asset to the database config's own check.
 */
#include "kelmor/objective/ObjectiveSO.h"

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "kelmor/objective/ObjectiveData.h"
#include "orvex/save_system/database/DefaultDatabaseConfigSO.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

using Engine::NumberText::General;
using Orvex::TextUtils::Replace;

ENGINE_REGISTER(ObjectiveSO);

void ObjectiveSO::Describe(Engine::Type<ObjectiveSO>& type) {
    type.Base<DatabaseableSO>()
        .Field("titleLoc", &ObjectiveSO::titleLoc)
        .Field("duration", &ObjectiveSO::duration)
        .Field("decayAfterSummary", &ObjectiveSO::decayAfterSummary)
        .Field("hideDuration", &ObjectiveSO::hideDuration)
        .Field("durationTemplateLoc", &ObjectiveSO::durationTemplateLoc)
        .Field("dueTodayTemplateLoc", &ObjectiveSO::dueTodayTemplateLoc)
        .Field("progressTextFormat", &ObjectiveSO::progressTextFormat)
        .Field("showNotification", &ObjectiveSO::showNotification)
        .Field("startObjectiveNotificationFormat", &ObjectiveSO::startObjectiveNotificationFormat)
        .Field("successObjectiveNotificationFormat", &ObjectiveSO::successObjectiveNotificationFormat)
        .Field("failedObjectiveNotificationFormat", &ObjectiveSO::failedObjectiveNotificationFormat)
        .Field("onSuccessEvent", &ObjectiveSO::onSuccessEvent)
        .Field("onFailedEvent", &ObjectiveSO::onFailedEvent)
        .Rule(&ObjectiveSO::CheckCanBeSaved);
}

std::shared_ptr<ObjectiveData> ObjectiveSO::CreateObjectiveData(ObjectiveManager& manager) const {
    return std::make_shared<ObjectiveData>(manager, *this);
}

// Fills in {VALUE} first and {TARGET VALUE} second; the opening brace keeps the first replacement
// from touching the second placeholder. With the default format, 3 and 10 give "(3/10)".
std::string ObjectiveSO::GetProgressText(float currentValue, float targetValue) const {
    const std::string text = Replace(progressTextFormat.Text(), "{VALUE}", General(currentValue));
    return Replace(text, "{TARGET VALUE}", General(targetValue));
}

// hideDuration wins over the day count, and the empty string makes ObjectiveUI hide its duration
// text. Otherwise 1, 0 and negative counts give the due-today text, and 2 is the lowest number put
// into the template: "Payment due in 2 days".
std::string ObjectiveSO::GetDayProgressText(int daysLeft) const {
    if (hideDuration) return "";
    if (daysLeft < 2) return dueTodayTemplateLoc.Text();
    return Replace(durationTemplateLoc.Text(), "{0}", std::to_string(daysLeft));
}

std::string ObjectiveSO::WithTitle(const Orvex::LocTextHelper& format) const {
    return Replace(format.Text(), "{TITLE}", Title());
}

// Passes ObjectiveSO as the type even when the object is of a subclass.
void ObjectiveSO::CheckCanBeSaved(Engine::Findings& findings) const {
    Orvex::DefaultDatabaseConfigSO::CheckIsListed(*this, Engine::TypeOf<ObjectiveSO>(), findings);
}

}  // namespace Kelmor
