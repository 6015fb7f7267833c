/*
 * Keeps a pool of portraits, a lookup from an actor's name or number to its portrait, and three
 * lists of who is on stage: left, right and without a figure. ReInitializeActor comes first, then
 * SetCharacterActor for each index, and Setup empties the lists before anyone is shown. Being in a
 * list, not the state of a fade, is what counts as showing, so HideActor and SwapActor make a
 * portrait count as gone as soon as its fade begins.
 */
#include "kelmor/dialog_system/actor/DialogActorController.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"
#include "kelmor/dialog_system/DialogSubtitlePanel.h"

namespace Kelmor {

using Engine::Ref;
using enum DialogCharacterPosition;

ENGINE_REGISTER(DialogActorController);

void DialogActorController::Describe(Engine::Type<DialogActorController>& type) {
    type.Required("dialogConfiguration", &DialogActorController::dialogConfiguration)
        .Required("dialogActorPrefab", &DialogActorController::dialogActorPrefab)
        .Field("startXPosition", &DialogActorController::startXPosition)
        .Field("spaceXPosition", &DialogActorController::spaceXPosition)
        .Field("yPosition", &DialogActorController::yPosition)
        .Action("ForceHiddenAllActors", &DialogActorController::ForceHiddenAllActors);
}

void DialogActorController::OnCreated() {
    // Only moves the cost of spawning forward; ReInitializeActor adds whatever is still lacking.
    if (dialogConfiguration->usePrewarm) SpawnActorsUpTo(dialogConfiguration->defaultActorCount);
}

// The pool grows but never shrinks here: with 3 portraits, a count of 5 spawns two and a count of
// 2 spawns none.
void DialogActorController::SpawnActorsUpTo(int count) {
    while (std::ssize(dialogActors) < count) {
        dialogActors.push_back(&dialogActorPrefab.Instantiate(&GetObject()));
        dialogActors.back()->Unsetup();
    }
}

void DialogActorController::ReInitializeActor(int countActor) {
    if (dialogActors.empty()) {
        // An empty pool first takes in the portraits that already stand under this object, so that
        // only the shortfall is spawned.
        std::ranges::copy(GetObject().GetComponentsInChildren<DialogActor>(), std::back_inserter(dialogActors));
    }
    SpawnActorsUpTo(countActor);
    // Resets the whole pool, also the portraits beyond countActor, so none keeps the name of an
    // earlier actor. The lookup is cleared with it, as its entries would lead to portraits that
    // now play someone else.
    for (const auto& actor : dialogActors) actor->Unsetup();
    cacheActor.clear();
}

void DialogActorController::SetCharacterActor(const Engine::DialogueRecord& actor, int index, DialogSkin skin) {
    const Ref<DialogActor>& portrait = dialogActors.at(index);
    portrait->Setup(GetCharacterSO(actor.name), actor, skin);
    cacheActor[actor.name] = portrait;
    // A name overwrites an existing key but a number only fills a free one, so names win: an actor
    // called "7" is found under "7" even if another has the id 7.
    cacheActor.try_emplace(std::to_string(actor.id), portrait);
}

// Only the lists are emptied. Figures and running fades are left as they are.
void DialogActorController::Setup() {
    for (Actors* list : {&leftActors, &rightActors, &invisibleActors}) list->clear();
}

const IDialogCharacter* DialogActorController::GetCharacterSO(const std::string& characterId) const {
    for (const auto& character : dialogConfiguration->characters) {
        if (character->GetCharacterId() == characterId) return character.Get();
    }
    // No match makes the portrait's Setup turn its figure off, so the actor is only heard.
    return nullptr;
}

DialogActor* DialogActorController::GetDialogueActor(const std::string& actorId) const {
    return IsActorExist(actorId) ? cacheActor.at(actorId).Get() : nullptr;
}

DialogCharacterPosition DialogActorController::GetActorPosition(const std::string& actorName) const {
    const auto playsIt = [&](const Ref<DialogActor>& actor) { return actor->ActorName() == actorName; };
    // LEFT is also the answer for an actor who isn't shown or has no figure.
    return std::ranges::any_of(rightActors, playsIt) ? RIGHT : LEFT;
}

DialogActorController::Actors& DialogActorController::GetShownActors(DialogCharacterPosition position,
                                                                     bool haveVisual) {
    if (!haveVisual) return invisibleActors;
    return position == LEFT ? leftActors : rightActors;
}

void DialogActorController::AddShownActor(DialogCharacterPosition position, DialogActor& actor) {
    GetShownActors(position, actor.HasVisual()).push_back(&actor);
    SetActorPosition(position);
}

// The position must be the side the portrait was added on, or nothing is erased. A portrait in no
// list is no error, which SwapActor relies on for the newcomer. Those left on that side then move
// up to close the gap.
void DialogActorController::RemoveShownActor(DialogCharacterPosition position, DialogActor& actor) {
    std::erase(GetShownActors(position, actor.HasVisual()), Ref<DialogActor>(&actor));
    SetActorPosition(position);
}

bool DialogActorController::IsActorShowing(const DialogActor& actor) const {
    const auto holdsIt = [&](const Actors& list) {
        return std::ranges::count(list, &actor, &Ref<DialogActor>::Get) > 0;
    };
    return holdsIt(leftActors) || holdsIt(rightActors) || holdsIt(invisibleActors);
}

void DialogActorController::SetActorPosition(DialogCharacterPosition position) {
    // With a start of 600 and a space of 200, three portraits on the right get 600, 400 and 200,
    // and on the left -600, -400 and -200, in the order they came on.
    float x = startXPosition;
    for (const auto& actor : GetShownActors(position, true)) {
        actor->SetPosition(position == RIGHT ? x : -x, yPosition);
        x -= spaceXPosition;
    }
}

void DialogActorController::ShowActor(DialogActor& actor, DialogCharacterPosition position, bool isUnfocus) {
    if (IsActorShowing(actor)) return;
    AddShownActor(position, actor);
    actor.SetOrientation(position);
    actor.Show(nullptr);
    // Has to follow Show, which gives the portrait the focused look.
    if (isUnfocus) actor.Unfocus();
}

void DialogActorController::SwapActor(DialogActor& leaving, DialogActor& coming, DialogSubtitlePanel& subtitlePanel) {
    const DialogCharacterPosition side = leaving.Position();
    RemoveShownActor(side, leaving);
    // The newcomer may already be on stage, and would otherwise be listed twice.
    RemoveShownActor(coming.Position(), coming);
    AddShownActor(side, coming);
    coming.SetOrientation(side);  // Now, because a line of its own can bring it on before the other has gone.
    leaving.Hide({this, [this, portrait = Ref(&coming), panel = Ref(&subtitlePanel)] {
                      // The newcomer may have been hidden while the other faded out, and must not
                      // come back then.
                      if (IsActorShowing(*portrait)) portrait->Show(*panel, nullptr);
                  }});
}

void DialogActorController::HideActor(DialogActor& actor, Engine::Callback<> callback) {
    // Removed before the fade, so that ShowActor accepts the portrait again at once and its Show
    // reverses the fade.
    RemoveShownActor(actor.Position(), actor);
    actor.Hide(std::move(callback));
}

void DialogActorController::HideAllActors() {
    for (Actors* side : {&leftActors, &rightActors}) {
        // The list is emptied before the first Hide, so a swap still waiting for its fade finds
        // its newcomer no longer showing and doesn't bring it on. Actors without a figure stay
        // listed, as they have nothing to fade.
        for (const auto& actor : std::exchange(*side, {})) actor->Hide(nullptr);
    }
}

void DialogActorController::ForceHiddenAllActors() {
    for (const auto& actor : dialogActors) {
        // While this is set, Show calls back without bringing the figure on. Neither Setup nor
        // Unsetup of a portrait clears it, so it outlasts a conversation, and the lists of who is
        // showing don't change either.
        actor->SetForceHidden(true);
        actor->Hide(nullptr);
    }
}

void DialogActorController::SetActiveAllObjectActors(bool isActive) {
    for (const auto& actor : dialogActors) {
        // Lifts the forced hiding whichever way isActive goes. Only the portrait's object is
        // switched, so a figure that was faded out still needs a Show.
        actor->SetForceHidden(false);
        actor->GetObject().SetActive(isActive);
    }
}

}  // namespace Kelmor
