/*
 * Relays entries of type T between a drag and the listeners of a place. Dropping and picking up
 * raise one event each, and the area itself keeps no record of what lies in it. Hovering is
 * separate: it switches a list of highlight objects.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Kelmor {

/// A place where a `DragBehaviour<T>` can leave its entry.
template <class T>
class DropArea : public Engine::Component {
public:
    using Listener = Engine::Callback<T>;

    static void Describe(Engine::Type<DropArea>& type) {
        type.Field("activeOnHoveredObjects", &DropArea::activeOnHoveredObjects);
    }

    virtual void SetHoveredState(bool isHovered) {
        for (const auto& highlight : activeOnHoveredObjects) highlight->SetActive(isHovered);
    }
    void DropEntry(T entry) { onDropped.Raise(entry); }
    /// The entry has left this area.
    virtual void PickupEntry(T entry) { onPickuped.Raise(entry); }

    void RegisterOnDropListener(Listener listener) { onDropped.Add(std::move(listener)); }
    void RemoveOnDropListener(const Listener& listener) { onDropped.Remove(listener); }
    void RegisterOnPickUpListener(Listener listener) { onPickuped.Add(std::move(listener)); }
    void RemoveOnPickUpListener(const Listener& listener) { onPickuped.Remove(listener); }

protected:
    // The qualified name bypasses any override of SetHoveredState, so creation runs none of a
    // subclass's hover code. Highlights that were authored as active are put out here.
    void OnCreated() override { DropArea::SetHoveredState(false); }

private:
    std::vector<Engine::Ref<Engine::Object>> activeOnHoveredObjects;
    Engine::Event<T> onDropped;
    Engine::Event<T> onPickuped;
};

}  // namespace Kelmor
