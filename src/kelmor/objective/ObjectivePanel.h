#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Kelmor {

class ObjectiveData;
class ObjectiveEventChannel;
class ObjectiveUI;
class PlayerDataSO;

/// Lists the running objectives. Each takes its own line away when it finishes.
class ObjectivePanel : public Engine::Component {
public:
    static void Describe(Engine::Type<ObjectivePanel>& type);

    void AddObjectiveUI(const std::shared_ptr<ObjectiveData>& objective);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Engine::Ref<PlayerDataSO> playerDataSO;
    Engine::Ref<Engine::Object> contentTransform;
    Engine::Template<ObjectiveUI> objectivePrefab;
    Engine::Ref<ObjectiveEventChannel> onStartObjectiveChannel;
};

}  // namespace Kelmor
