#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "kelmor/dialog_system/actor/DialogActor.h"

namespace Kelmor {

/// The pool of portraits. It binds them to a conversation's actors and lines them up on the two sides, the first shown
/// outermost.
class DialogActorController : public Engine::Component {
public:
    using Actors = std::vector<Engine::Ref<DialogActor>>;

    static void Describe(Engine::Type<DialogActorController>& type);

    /// Frees every portrait, and has at least so many.
    void ReInitializeActor(int countActor);
    void SetCharacterActor(const Engine::DialogueRecord& actor, int index, DialogSkin skin);
    /// Empties the sides.
    void Setup();

    const IDialogCharacter* GetCharacterSO(const std::string& characterId) const;
    /// By the actor's name or, failing that, its id.
    DialogActor* GetDialogueActor(const std::string& actorId) const;
    bool IsActorExist(const std::string& actorId) const { return cacheActor.contains(actorId); }
    /// Left unless it stands on the right.
    DialogCharacterPosition GetActorPosition(const std::string& actorName) const;

    Actors& GetShownActors(DialogCharacterPosition position, bool haveVisual);
    void AddShownActor(DialogCharacterPosition position, DialogActor& actor);
    void RemoveShownActor(DialogCharacterPosition position, DialogActor& actor);
    bool IsActorShowing(const DialogActor& actor) const;

    void ShowActor(DialogActor& actor, DialogCharacterPosition position, bool isUnfocus);
    void SwapActor(DialogActor& leaving, DialogActor& coming, DialogSubtitlePanel& subtitlePanel);
    void HideActor(DialogActor& actor, Engine::Callback<> callback);
    bool CanHideAllActors() const { return !leftActors.empty() || !rightActors.empty(); }
    void HideAllActors();
    /// Until `SetActiveAllObjectActors`.
    void ForceHiddenAllActors();
    void SetActiveAllObjectActors(bool isActive);

protected:
    void OnCreated() override;

private:
    void SpawnActorsUpTo(int count);
    void SetActorPosition(DialogCharacterPosition position);

    Engine::Ref<DialogConfigurationSO> dialogConfiguration;
    Engine::Template<DialogActor> dialogActorPrefab;
    float startXPosition = 0;  // From the middle to the outermost portrait.
    float spaceXPosition = 100;
    float yPosition = -18;

    Actors dialogActors;
    Actors leftActors, rightActors, invisibleActors;
    std::map<std::string, Engine::Ref<DialogActor>> cacheActor;
};

}  // namespace Kelmor
