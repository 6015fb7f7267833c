#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "kelmor/dialog_system/actor/DialogExpression.h"
#include "kelmor/dialog_system/actor/IDialogCharacter.h"

namespace Engine {
class CanvasGroup;
class Speaker;
struct DialogueRecord;
}  // namespace Engine

namespace Orvex {
class RigCharacterDisplay;
}

namespace Kelmor {

class DialogConfigurationSO;
class DialogSubtitlePanel;

enum class DialogCharacterPosition { LEFT, RIGHT };

/// A pooled portrait, which plays one actor for the length of a conversation. It is grey and still unless it speaks.
class DialogActor : public Engine::Component {
public:
    static void Describe(Engine::Type<DialogActor>& type);

    /// Without a character the actor is only heard.
    void Setup(const IDialogCharacter* character, const Engine::DialogueRecord& actor, DialogSkin skin);
    void Setup(const IDialogCharacter* character, DialogSkin skin);
    void Unsetup();

    const std::string& ActorName() const;
    bool HasVisual() const { return haveVisual; }
    bool ShowsName() const { return showName; }
    bool IsFocused() const { return isFocused; }
    bool IsOnScreen() const { return isOnScreen; }
    DialogCharacterPosition Position() const { return position; }

    void SetPosition(float xPosition, float yPosition);
    /// On the right the figure is mirrored.
    void SetOrientation(DialogCharacterPosition side);
    void SetForceHidden(bool isHidden) { forceHidden = isHidden; }

    /// Each calls back when its fade is over, or at once where it needs none.
    void Show(DialogSubtitlePanel& subtitlePanel, Engine::Callback<> callback);
    void Show(Engine::Callback<> callback);
    void Hide(Engine::Callback<> callback);

    virtual void Focus();
    virtual void Unfocus();
    void PlayAnimation(DialogExpression expression);
    void PlayAnimation(std::string_view expression);

    Engine::Event<DialogActor&> onFocus;

private:
    void OnFocus();
    void OnUnfocus();
    void FadeTo(float alpha, Engine::Callback<> callback);
    void FinishFade();
    bool ReadSwitch(const Engine::DialogueRecord& actor, std::string_view field) const;
    Engine::Object& CharacterObject() const;
    Engine::Speaker& DialogueActor() const;

    Engine::Ref<DialogConfigurationSO> dialogConfiguration;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Orvex::RigCharacterDisplay> rigCharacterDisplay;

    const IDialogCharacter* dialogCharacter = nullptr;
    DialogCharacterPosition position = DialogCharacterPosition::LEFT;
    Engine::Tween fade;
    Engine::Callback<> afterFade;
    bool haveVisual = true;
    bool showName = true;
    bool isFocused = false;
    bool isOnScreen = false;
    bool isHiding = false;
    bool forceHidden = false;
};

}  // namespace Kelmor
