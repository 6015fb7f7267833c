#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {

/// Cuts what is below it to a shape, for the eye and for the pointer.
class Mask : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// A mask in the shape of its object's rectangle. It costs nothing to draw unless it is turned.
class RectMask : public Mask {};

/// A mask in the shape of the graphic beside it, wherever that is at least half opaque.
class SpriteMask : public Mask {
public:
    static void Describe(Type<SpriteMask>& type);

    bool ShowsGraphic() const { return showGraphic; }
    /// Graphics elsewhere in the hierarchy that are revealed by this name show only inside such masks.
    const std::string& Reveals() const { return reveals; }

private:
    void Check(Findings& findings) const;

    bool showGraphic = false;
    std::string reveals;
};

}  // namespace Engine
