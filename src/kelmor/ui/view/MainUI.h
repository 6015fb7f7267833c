#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orvex {
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

struct CarData;
class CarDataEventChannelSO;

/// A bare booth display: the plate and the toll of the car that has stopped, and the two things to do about it.
class MainUI : public Engine::Component {
public:
    static void Describe(Engine::Type<MainUI>& type);

    void LetCarIn() const;
    void DontLetCarIn() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowCar(const CarData& car) const;

    Engine::Ref<Engine::Text> vehicleNumberText;
    Engine::Ref<Engine::Text> paymentAmountText;
    Engine::Ref<CarDataEventChannelSO> OnCarStopChannel;
    Engine::Ref<CarDataEventChannelSO> OnGiveChangeChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> OnOpenGateChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> OnDenyChannel;
};

}  // namespace Kelmor
