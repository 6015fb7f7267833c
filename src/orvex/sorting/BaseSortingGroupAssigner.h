#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Sortable;
}  // namespace Engine

namespace Orvex {

struct SortingGroupSubdata;

/// Gives something beside it the place in the drawing order that the sorting table has under its two names.
class BaseSortingGroupAssigner : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseSortingGroupAssigner>& type);

    /// None when there is no table, or the table lacks the names.
    const SortingGroupSubdata* GroupData() const;
    void AssignSortingGroup() const;
    /// The other way round: takes the names of the place that its target has.
    void AssignSortingGroupFromObjectSetting();

protected:
    // Also as soon as it is switched on: something made in the middle of a frame is drawn at its end, before it starts.
    void OnEnabled() override { AssignSortingGroup(); }
    void OnStarted() override { AssignSortingGroup(); }

    virtual Engine::Sortable* Target() const = 0;

private:
    void Check(Engine::Findings& findings) const;

    std::string sortingGroupName;
    std::string sortingSubGroupName;
};

// One for each kind of target.

class CanvasSortingGroupAssigner : public BaseSortingGroupAssigner {
    Engine::Sortable* Target() const override;
};

/// For a rig.
class MeshSortingGroupAssigner : public BaseSortingGroupAssigner {
    Engine::Sortable* Target() const override;
};

class SortingGroupAssigner : public BaseSortingGroupAssigner {
    Engine::Sortable* Target() const override;
};

/// For an image.
class SpriteRendererSortingGroupAssigner : public BaseSortingGroupAssigner {
    Engine::Sortable* Target() const override;
};

}  // namespace Orvex
