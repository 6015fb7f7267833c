#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "kelmor/pamphlet/PamphletType.h"

namespace Kelmor {

class PamphletUI;

/// Where flyers of one type, or of all, can be dropped. It goes on an object that the pointer can hit.
class PamphletDropArea : public Engine::Component {
public:
    static void Describe(Engine::Type<PamphletDropArea>& type);

    void SetPamphletType(PamphletType type) { pamphletType = type; }
    PamphletType GetPamphletType() const { return pamphletType; }
    bool Accepts(const PamphletUI& pamphletUI) const;
    /// Does nothing for a flyer that it does not accept.
    void SetHoveredState(bool isHovered, const PamphletUI& pamphletUI) const;
    void DropPamphlet(PamphletUI& pamphletUI) const { onPamphletDrop.Raise(pamphletUI); }

    Engine::Event<PamphletUI&> onPamphletDrop;

protected:
    void OnCreated() override { ShowHoverObjects(false); }

private:
    void ShowHoverObjects(bool isShown) const;

    std::vector<Engine::Ref<Engine::Object>> activeOnHoveredObjects;
    PamphletType pamphletType = PamphletType::All;
};

}  // namespace Kelmor
