#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Raycast.h"
#include "engine/scene/Transform.h"
#include "kelmor/ui/drag/DragAreaUIBehaviour.h"
#include "kelmor/ui/drag/DragUIBehaviour.h"
#include "kelmor/ui/drag/DropArea.h"

namespace Kelmor {

/// A handle that carries an entry with the primary button, and drops it on every `DropArea<T>` under its pivot.
template <class T>
class DragBehaviour : public DragUIBehaviour, public Engine::PressHandler {
public:
    void SetEntry(T newEntry) { entry = std::move(newEntry); }
    void SetDragArea(DragAreaUIBehaviour* dragArea) { dragAreaUIBehaviour = dragArea; }
    /// The area that the entry belongs to: the front-most one that it was last pressed or dropped on.
    Engine::Transform* ParentEntryTransform() const { return parentEntryTransform.Get(); }
    void ForceSetParentTransform(Engine::Transform* parentTransform) { parentEntryTransform = parentTransform; }

    void RegisterOnPickUpListener(Engine::Callback<> listener) { onPickedUp.Add(std::move(listener)); }
    void RemoveOnPickUpListener(const Engine::Callback<>& listener) { onPickedUp.Remove(listener); }
    void RegisterInitializePotentialDragListener(Engine::Callback<Engine::PointerEvent&> listener) {
        onInitializePotentialDrag.Add(std::move(listener));
    }
    void RemoveInitializePotentialDragListener(const Engine::Callback<Engine::PointerEvent&>& listener) {
        onInitializePotentialDrag.Remove(listener);
    }
    void RegisterOnDropListener(Engine::Callback<> listener) { onDrop.Add(std::move(listener)); }
    void RemoveOnDropListener(const Engine::Callback<>& listener) { onDrop.Remove(listener); }
    /// For a release over no area. The listener is told the world position at which the press began.
    void RegisterOnInvalidDropListener(Engine::Callback<Engine::Vec2> listener) {
        onInvalidDrop.Add(std::move(listener));
    }
    void RemoveOnInvalidDropListener(const Engine::Callback<Engine::Vec2>& listener) { onInvalidDrop.Remove(listener); }

    /// An entry that has been put down lies in the space of the area it was dropped on, whose owner keeps it.
    void OnDragAreaResized() override {}
    void OnInitializePotentialDrag(Engine::PointerEvent& event) final;
    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;

protected:
    using DropAreas = std::vector<Engine::Ref<DropArea<T>>>;

    static bool IsLeftMouseButton(const Engine::PointerEvent& event) { return event.IsLeftButton(); }

    void OnDisabled() override;

    virtual void UpdateDropAreas();
    /// The areas among the hits, front-most first, each now highlighted.
    virtual DropAreas FindAndUpdateHoveredDropAreas(const std::vector<Engine::RaycastHit>& hits);
    /// Tells the areas that are no longer hovered that the entry has left them.
    virtual void UpdateDropAreasState(const DropAreas& hovered);
    virtual void DropEntry();
    void SetParentTransform();
    /// A copy without the areas that have been destroyed, safe to walk while listeners run.
    DropAreas HoveredAreas() const;

    Engine::Event<> onDrop;
    Engine::Event<> onPickedUp;
    Engine::Event<Engine::PointerEvent&> onInitializePotentialDrag;
    Engine::Event<Engine::Vec2> onInvalidDrop;

    DropAreas previousHoveredDropAreas;  // As of the last probe; a drop leaves it as it is.
    T entry{};
    Engine::Vec2 initialPosition{0};
    Engine::Ref<Engine::Transform> parentEntryTransform;
};

template <class T>
void DragBehaviour<T>::OnInitializePotentialDrag(Engine::PointerEvent& event) {
    if (IsLeftMouseButton(event)) onInitializePotentialDrag.Raise(event);
}

template <class T>
void DragBehaviour<T>::OnPointerDown(Engine::PointerEvent& event) {
    if (!IsLeftMouseButton(event)) return;
    initialPosition = parentRectTransform->WorldPosition();
    UpdateDropAreas();
    SetParentTransform();
    onPickedUp.Raise();
}

template <class T>
void DragBehaviour<T>::OnDrag(Engine::PointerEvent& event) {
    if (!IsLeftMouseButton(event)) return;
    DragUIBehaviour::OnDrag(event);
    if (IsOwnDrag(event)) UpdateDropAreas();
}

template <class T>
void DragBehaviour<T>::OnPointerUp(Engine::PointerEvent& event) {
    if (IsLeftMouseButton(event)) DropEntry();
}

template <class T>
void DragBehaviour<T>::OnDisabled() {
    for (const auto& area : HoveredAreas()) area->SetHoveredState(false);
}

template <class T>
void DragBehaviour<T>::UpdateDropAreas() {
    const Engine::Vec2 pivot = Engine::ScreenViewOf(GetObject()).Point(GetTransform().WorldPosition());
    DropAreas hovered = FindAndUpdateHoveredDropAreas(Engine::RaycastAll(pivot));
    UpdateDropAreasState(hovered);
    previousHoveredDropAreas = std::move(hovered);
}

template <class T>
auto DragBehaviour<T>::FindAndUpdateHoveredDropAreas(const std::vector<Engine::RaycastHit>& hits) -> DropAreas {
    DropAreas hovered;
    for (const Engine::RaycastHit& hit : hits) {
        if (auto* area = hit.object->GetComponent<DropArea<T>>()) {
            hovered.push_back(area);
            area->SetHoveredState(true);
        }
    }
    return hovered;
}

template <class T>
void DragBehaviour<T>::UpdateDropAreasState(const DropAreas& hovered) {
    for (const auto& area : HoveredAreas()) {
        if (std::ranges::find(hovered, area) != hovered.end()) continue;
        area->SetHoveredState(false);
        area->PickupEntry(entry);
    }
}

template <class T>
void DragBehaviour<T>::DropEntry() {
    const DropAreas areas = HoveredAreas();
    for (const auto& area : areas) {
        area->DropEntry(entry);
        area->SetHoveredState(false);
    }
    SetParentTransform();
    areas.empty() ? onInvalidDrop.Raise(initialPosition) : onDrop.Raise();
}

template <class T>
void DragBehaviour<T>::SetParentTransform() {
    const DropAreas areas = HoveredAreas();
    if (!areas.empty()) parentEntryTransform = &areas.front()->GetTransform();
}

template <class T>
auto DragBehaviour<T>::HoveredAreas() const -> DropAreas {
    DropAreas areas = previousHoveredDropAreas;
    std::erase(areas, nullptr);
    return areas;
}

}  // namespace Kelmor
