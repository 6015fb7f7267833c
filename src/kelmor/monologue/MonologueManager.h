#pragma once

#include "engine/scene/Component.h"

namespace Orvex {
class VariableSO;
}

namespace Kelmor {

class DialogEventChannelSO;
class MonologueEventChannelSO;
class MonologueSO;

/// Plays a monologue step by step: it requests each conversation, then waits for the step's conditions.
class MonologueManager : public Engine::Component {
public:
    static void Describe(Engine::Type<MonologueManager>& type);

    /// Replaces one that is playing, whose callback then never runs.
    void PlayMonologue(const MonologueSO* monologue, Engine::Callback<> onOver);
    void TryPlayNextSequence();
    bool IsPlayingMonologue() const { return isPlayingMonologue; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnVariableApplied(Orvex::VariableSO& variable);
    void PlaySequence();
    void FinishSequence(unsigned step);

    Engine::Ref<MonologueEventChannelSO> playMonologueChannelSO;
    Engine::Ref<DialogEventChannelSO> playDialogChannelSO;

    const MonologueSO* monologueSO = nullptr;
    Engine::Callback<> callback;
    int currentIndex = 0;
    unsigned stepsBegun = 0;  // Tells the end of a replaced step from that of the present one.
    bool isPlayingMonologue = false;
    bool isPlayingDialog = false;
};

}  // namespace Kelmor
