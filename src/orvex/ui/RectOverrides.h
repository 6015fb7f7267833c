#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Transform;
template <class T>
class Type;
}  // namespace Engine

namespace Orvex {

/// Changes to a rectangle, each of which counts only while its switch is on.
struct RectOverrides {
    /// For a record or a component that has these beside a base of its own.
    template <class T>
    static Engine::Type<T>& DescribeFields(Engine::Type<T>& type) {
        return type.Field("overridePosition", &RectOverrides::overridePosition)
            .Field("anchoredPosition", &RectOverrides::anchoredPosition)
            .Field("overrideAnchor", &RectOverrides::overrideAnchor)
            .Field("anchorMin", &RectOverrides::anchorMin)
            .Field("anchorMax", &RectOverrides::anchorMax)
            .Field("overridePivot", &RectOverrides::overridePivot)
            .Field("pivot", &RectOverrides::pivot)
            .Field("overrideWidth", &RectOverrides::overrideWidth)
            .Field("width", &RectOverrides::width)
            .Field("overrideHeight", &RectOverrides::overrideHeight)
            .Field("height", &RectOverrides::height);
    }

    void Apply(Engine::Transform& rectTransform) const;

    bool overridePosition = false;
    Engine::Vec2 anchoredPosition{0};
    bool overrideAnchor = false;
    Engine::Vec2 anchorMin{0}, anchorMax{0};
    bool overridePivot = false;
    Engine::Vec2 pivot{0};
    bool overrideWidth = false;
    float width = 0;
    bool overrideHeight = false;
    float height = 0;
};

}  // namespace Orvex
