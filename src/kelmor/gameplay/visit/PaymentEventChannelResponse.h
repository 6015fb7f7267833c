#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Orvex {
class BaseEventChannelSO;
}

namespace Kelmor {

class GameManager;
class NoteRule;
class PaymentData;

/// Turns raises into wired events, but only for the right car: one that matches rules like those of the memo.
class PaymentEventChannelResponse : public Engine::Component {
public:
    class Responder : public Engine::Tracked {
    public:
        static void Describe(Engine::Type<Responder>& type);

        void RegisterListener();
        void RemoveListener();
        void SetGameManager(GameManager& manager);

    private:
        void OnEventInvoked() const;
        bool CheckRules(const PaymentData* paymentData) const;
        bool CheckExtraConditions() const;
        void InvokeRespondEvent() const { onRespondEvent.Invoke(); }

        Engine::Ref<Orvex::BaseEventChannelSO> eventChannelSO;
        std::vector<std::shared_ptr<NoteRule>> checkingRules;
        std::vector<Orvex::VariableChecker> variableExtraConditions;
        Engine::WiredEvent onRespondEvent;

        Engine::Ref<GameManager> gameManager;
    };

    static void Describe(Engine::Type<PaymentEventChannelResponse>& type);

    /// No responder reacts before this.
    void Initialize();
    /// Registers anew, and so behind every other listener.
    void ReInitialize();

protected:
    void OnEnabled() override { RegisterListener(); }
    void OnDisabled() override { RemoveListener(); }

private:
    void RegisterListener();
    void RemoveListener();

    Engine::Ref<Orvex::BaseEventChannelSO> initializeChannel;
    std::vector<Responder> eventResponder;
};

}  // namespace Kelmor
