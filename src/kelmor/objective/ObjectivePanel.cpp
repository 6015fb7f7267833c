/*
 * Shows one line for each running objective, built from the player data at the start and from the
 * channel as new ones begin. Nothing here removes a line when its objective ends.
 */
#include "kelmor/objective/ObjectivePanel.h"

#include "engine/reflect/Type.h"
#include "kelmor/gameplay/player/PlayerDataSO.h"
#include "kelmor/objective/ObjectiveEventChannel.h"
#include "kelmor/objective/ObjectiveUI.h"

namespace Kelmor {

ENGINE_REGISTER(ObjectivePanel);

void ObjectivePanel::Describe(Engine::Type<ObjectivePanel>& type) {
    type.Required("playerDataSO", &ObjectivePanel::playerDataSO)
        .Required("contentTransform", &ObjectivePanel::contentTransform)
        .Required("objectivePrefab", &ObjectivePanel::objectivePrefab)
        .Required("onStartObjectiveChannel", &ObjectivePanel::onStartObjectiveChannel);
}

void ObjectivePanel::OnCreated() {
    onStartObjectiveChannel->RegisterListener({this, &ObjectivePanel::AddObjectiveUI});
}

void ObjectivePanel::OnStarted() {
    // This also clears a line that the channel added before the start; its objective is in the
    // active list and gets its line again below, not a second one. Counting down keeps the
    // remaining indices valid if a child leaves at once.
    for (int i = contentTransform->ChildCount(); i-- > 0;) contentTransform->Child(i).Destroy();
    for (const auto& objective : playerDataSO->ActiveObjectiveList()) AddObjectiveUI(objective);
}

void ObjectivePanel::OnDestroyed() {
    onStartObjectiveChannel->RemoveListener({this, &ObjectivePanel::AddObjectiveUI});
}

void ObjectivePanel::AddObjectiveUI(const std::shared_ptr<ObjectiveData>& objective) {
    objectivePrefab.Instantiate(contentTransform.Get()).SetData(objective);
}

}  // namespace Kelmor
