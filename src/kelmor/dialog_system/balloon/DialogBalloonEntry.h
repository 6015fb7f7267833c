#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
class Typewriter;
}  // namespace Engine

namespace Orvex {
class FloatEventChannelSO;
}

namespace Kelmor {

/// One speech balloon.
class DialogBalloonEntry : public Engine::Component {
public:
    /// Asked again whenever the language changes.
    using TextSource = std::function<std::string()>;

    static void Describe(Engine::Type<DialogBalloonEntry>& type);

    /// `onClicked` runs for a click on the finished line; an earlier click only finishes it.
    void ShowDialog(TextSource actorName, TextSource text, Engine::Callback<> onClicked);
    void HideDialog() { GetObject().SetActive(false); }

    bool IsTyping() const;
    void StopTyping();
    void SetCharacterPerSecond(float value);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Redraw();
    void Proceed();

    Engine::Ref<Engine::Text> actorText;
    Engine::Ref<Engine::Typewriter> typewriterEffect;
    Engine::Ref<Engine::Button> fastForwardButton;
    Engine::Ref<Orvex::FloatEventChannelSO> onDialogSpeedChangeChannel;

    std::int64_t startFrame = -1;
    Engine::Callback<> onButtonClicked;
    TextSource getActorNameFunc;
    TextSource getDialogTextFunc;
};

}  // namespace Kelmor
