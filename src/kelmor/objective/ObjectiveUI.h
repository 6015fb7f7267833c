#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Engine {
class Text;
}

namespace Kelmor {

class ObjectiveData;

/// One line of the list of objectives. It is rewritten when it is shown, and not as the days or the progress change.
class ObjectiveUI : public Engine::Component {
public:
    static void Describe(Engine::Type<ObjectiveUI>& type);

    /// For an objective that is nobody's child.
    void SetData(std::shared_ptr<ObjectiveData> objective);
    /// For a compound as a whole, which gets a line for each child; or for one of those children.
    void SetCompoundData(std::shared_ptr<ObjectiveData> objective, bool isParent);
    void UpdateUI();
    void DestroyUI() { GetObject().Destroy(); }

protected:
    void OnEnabled() override;

private:
    void AddChildLines();

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::Text> durationText;
    bool progressOnTitle = false;
    Engine::Ref<Engine::Object> parentCompoundChildPanel;
    Engine::Template<ObjectiveUI> compoundChildPrefab;

    std::shared_ptr<ObjectiveData> objectiveData;
    bool isParentCompound = false;
};

}  // namespace Kelmor
