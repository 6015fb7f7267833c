/*
 * Keeps one flag for shown or hidden and sends clicks, wired actions and the starting value
 * through a single setter. Locking takes a separate path that leaves the flag alone.
 */
#pragma once

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "orvex/channel/ChannelList.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace Kelmor {

/// Shows and hides something by turns. Its icon says what the next click will do.
class ShowHideUIButton : public Engine::Component {
public:
    static void Describe(Engine::Type<ShowHideUIButton>& type);

    void SetState(bool show);
    void ToggleState() { SetState(!isShow); }
    void EnableButton() const { SetInteractable(true); }
    void DisableButton() const { SetInteractable(false); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SetInteractable(bool interactable) const;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Sprite> showSprite;
    Engine::Ref<Engine::Sprite> hideSprite;
    Orvex::ChannelList<> enableChannelList;
    Orvex::ChannelList<> disableChannelList;
    Engine::WiredEvent OnShow, OnHide;
    // Holds the wired starting value until OnCreated applies it, then the present state. With
    // true, the first click calls SetState(false).
    bool isShow = true;
};

}  // namespace Kelmor
