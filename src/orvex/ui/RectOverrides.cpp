/*
 * Anchors and pivot go in first, so that position and size are set against the final ones.
 */
#include "orvex/ui/RectOverrides.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace Orvex {

void RectOverrides::Apply(Engine::Transform& rectTransform) const {
    if (overrideAnchor) rectTransform.SetAnchors(anchorMin, anchorMax);
    if (overridePivot) rectTransform.SetPivot(pivot);
    if (overridePosition) rectTransform.SetAnchoredPosition(anchoredPosition);
    // The other side is read back and kept: 100 by 50 with only a width of 200 becomes 200 by 50.
    if (overrideWidth) rectTransform.SetSize({width, rectTransform.Size().y});
    if (overrideHeight) rectTransform.SetSize({rectTransform.Size().x, height});
}

}  // namespace Orvex
