#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {

/// What takes a place in the drawing order: a graphic, a sorting group or a canvas. Later sorting layers are drawn over
/// earlier ones, then higher orders over lower ones; equals go by hierarchy order.
class Sortable : public Component {
public:
    static void Describe(Type<Sortable>& type);

    const std::string& SortingLayer() const { return sortingLayer; }
    /// Throws unless `Layers` lists it.
    void SetSortingLayer(std::string name);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void CheckLayers(Findings& findings) const;

    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

/// Sorts the graphics below it among themselves, and gives them one place in the world's drawing order.
class SortingGroup : public Sortable {};

}  // namespace Engine
