/*
 * Ties a line of the list to an objective's record and writes its title, progress and days into
 * three text objects. SetData and a parent's AddChildLines both lead to SetCompoundData, which
 * stores the record, registers this line with it and then draws. A compound parent also makes a
 * line for each direct child, which fills itself the same way.
 */
#include "kelmor/objective/ObjectiveUI.h"

#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "kelmor/objective/data/CompoundObjectiveData.h"

namespace Kelmor {

ENGINE_REGISTER(ObjectiveUI);

void ObjectiveUI::Describe(Engine::Type<ObjectiveUI>& type) {
    type.Required("titleText", &ObjectiveUI::titleText)
        .Required("progressText", &ObjectiveUI::progressText)
        .Required("durationText", &ObjectiveUI::durationText)
        .Field("progressOnTitle", &ObjectiveUI::progressOnTitle)
        .Field("parentCompoundChildPanel", &ObjectiveUI::parentCompoundChildPanel)
        .Field("compoundChildPrefab", &ObjectiveUI::compoundChildPrefab);
}

// The line can be enabled before it has been given a record, and UpdateUI dereferences the record
// unchecked.
void ObjectiveUI::OnEnabled() {
    if (objectiveData) UpdateUI();
}

void ObjectiveUI::SetData(std::shared_ptr<ObjectiveData> objective) {
    // Tested before the move below, which leaves `objective` empty.
    const bool isCompound = dynamic_cast<const CompoundObjectiveData*>(objective.get()) != nullptr;
    SetCompoundData(std::move(objective), isCompound);
}

void ObjectiveUI::SetCompoundData(std::shared_ptr<ObjectiveData> objective, bool isParent) {
    objectiveData = std::move(objective);
    objectiveData->AddObjectiveUI(*this);
    isParentCompound = isParent;
    if (isParent) AddChildLines();
    UpdateUI();
}

void ObjectiveUI::AddChildLines() {
    const auto* compound = dynamic_cast<const CompoundObjectiveData*>(objectiveData.get());
    if (!compound) return;
    for (const auto& child : compound->GetObjectives()) {
        // Passing false stops the nesting here: a child that is itself a compound gets no lines
        // below it and shows its progress as text.
        compoundChildPrefab.Instantiate(&*parentCompoundChildPanel).SetCompoundData(child, false);
    }
}

void ObjectiveUI::UpdateUI() {
    const bool showsProgress = !isParentCompound;
    const std::string title = objectiveData->GetTitleText();
    const std::string progress = objectiveData->GetProgressText();
    const std::string due = objectiveData->GetDurationText();

    titleText->SetText(showsProgress && progressOnTitle ? title + ' ' + progress : title);
    durationText->SetText(due);
    durationText->GetObject().SetActive(!due.empty());
    progressText->SetText(progress);
    // A compound parent leaves progress to its child lines. Otherwise it shows once: with
    // progressOnTitle, "Rent" and "(3/10)" become "Rent (3/10)" in the title and this text is
    // hidden.
    progressText->GetObject().SetActive(showsProgress && !progressOnTitle && !progress.empty());
}

}  // namespace Kelmor
