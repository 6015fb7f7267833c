#pragma once

#include "engine/conversation/view/LinePanel.h"

namespace Kelmor {

class DialogActor;

/// A line panel that has its speaker's portrait on screen and in focus before it types.
class DialogSubtitlePanel : public Engine::LinePanel {
public:
    void OpenOnStartConversation(const std::string& portraitName, Engine::Speaker* dialogueActor) override;
    void Focus() override;
    void Unfocus() override;
    void OnHidden() override;

    /// Called with every portrait that it is about to show.
    Engine::Callback<DialogActor&> OnShown;

protected:
    void OnCreated() override;
    void SetSubtitleTextContent(const Engine::SpokenLine& subtitle) override;
    virtual void ShowDialogueActor(Engine::Transform* actorTransform, Engine::Callback<> callback);

private:
    void SetVisibleActor(DialogActor* actor, Engine::Callback<> callback);

    Engine::Ref<DialogActor> visibleDialogActor;
    Engine::Ref<Engine::Object> portraitNameParent;
};

}  // namespace Kelmor
