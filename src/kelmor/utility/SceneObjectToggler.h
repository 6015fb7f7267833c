#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Orvex {
class BoolEventChannelSO;
}

namespace Kelmor {

/// Switches objects on and off, by a channel or by wired events.
class SceneObjectToggler : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneObjectToggler>& type);

    void SetActiveTarget(bool active) const;
    /// Each target on its own, whatever the others are.
    void ToggleActiveTargets() const;
    void ToggleActiveSelf() const { ToggleActiveObject(GetObject()); }
    void ToggleActiveObject(Engine::Object& object) const { object.SetActive(!object.IsActiveSelf()); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Orvex::BoolEventChannelSO> onToggleEvent;
    std::vector<Engine::Ref<Engine::Object>> targetObjects;
};

}  // namespace Kelmor
