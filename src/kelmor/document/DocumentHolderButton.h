#pragma once

#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "kelmor/cashier/CashUIAnimationParameters.h"
#include "kelmor/document/data/DocumentDataType.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Orvex {
class BaseEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// The look that goes with one kind of permit.
struct PermitEventInvoker {
    static void Describe(Engine::Type<PermitEventInvoker>& type);

    /// Only for its own kind.
    void InvokeEvent(PermitType shownType) const;

    PermitType permitType = PermitType::Personal;
    std::vector<Engine::Ref<Engine::Image>> images;
    Engine::Color color;
    Engine::WiredEvent onInvokeEvent;
};

/// The driver's papers as they lie on the cash desk, once drivers carry any. A click opens them.
class DocumentHolderButton : public Engine::Component {
public:
    static void Describe(Engine::Type<DocumentHolderButton>& type);

    /// Puts them back in their place, in the colour of the visit's permit.
    void UpdateButtonState();
    /// Hands them back. With none to hand back it calls back at once.
    void AnimateToDriver(Engine::Vec2 targetWorldPosition, Engine::Callback<> onFinishCallback);

    void ToggleDocumentWindow();
    void TryOpenDocumentWindow();
    void TryCloseDocumentWindow();

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateButtonState(); }

private:
    Engine::Ref<Engine::Button> documentButton;
    Engine::Ref<Orvex::BaseEventChannelSO> toggleOpenDocumentWindowChannel;
    Engine::Ref<Orvex::BaseEventChannelSO> openDocumentWindowChannel, closeDocumentWindowChannel;
    CashUIAnimationParameters paymentPanelToDriverParameter = CashUIAnimationParameters::ShrinkingAway();
    std::vector<PermitEventInvoker> permitEvents;
};

}  // namespace Kelmor
