#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Kelmor {

class BlinkUIBehaviour;
class GuideEventChannelSO;
class GuideSO;

/// A tab of the book of offences. It can be made to blink until the player has turned to its chapter.
class OffensePageShortcut : public Engine::Component {
public:
    static void Describe(Engine::Type<OffensePageShortcut>& type);

    /// The text shows only if the chapter has no icon.
    void SetShortcut(std::string_view text, GuideSO* guideSO, Engine::Callback<> onClick);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnShortcutButtonClicked();
    void HandleTriggerBlink(const GuideSO* guideSO);
    void StopBlink(const GuideSO* guideSO);

    Engine::Ref<Engine::Text> shortcutText;
    Engine::Ref<Engine::Image> shortcutImage;
    Engine::Ref<Engine::Button> shortcutButton;
    Engine::Ref<BlinkUIBehaviour> blinkBehaviour;
    Engine::Ref<GuideEventChannelSO> triggerBlinkChannel, stopBlinkChannel;

    Engine::Ref<GuideSO> guide;
    Engine::Callback<> onClickAction;
};

}  // namespace Kelmor
