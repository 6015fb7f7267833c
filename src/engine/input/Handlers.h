#pragma once

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

/// Finds and calls the components of an object that implement a handler interface.
namespace Engine::Handlers {

template <class Handler>
bool IsWilling(const Handler& handler) {
    if constexpr (std::same_as<Handler, PressHandler>) return handler.TakesPresses();
    if constexpr (std::same_as<Handler, ClickHandler>) return handler.TakesClicks();
    if constexpr (std::same_as<Handler, DragHandler>) return handler.TakesDrags();
    if constexpr (std::same_as<Handler, DropHandler>) return handler.TakesDrops();
    if constexpr (std::same_as<Handler, ScrollHandler>) return handler.TakesScrolls();
    return true;
}

/// None when the component is no such handler, is switched off, or declines.
template <class Handler>
Handler* From(Component& component) {
    Handler* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    return handler && IsWilling(*handler) ? handler : nullptr;
}

template <class Handler>
bool AnyOn(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) { return From<Handler>(*component); });
}

/// The first object, from `object` upwards, that has such a handler.
template <class Handler>
Object* Nearest(Object* object) {
    while (object && !AnyOn<Handler>(*object)) object = object->Parent();
    return object;
}

/// Calls every such handler of the object, if there is an object. What one throws is logged, and the rest still hear.
template <class Handler, class... Args>
void Tell(const Ref<Object> object, void (Handler::*operation)(Args&...), Args&... args) {
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (Handler* handler = From<Handler>(component))
            Log::Guard(&component, [&] { (handler->*operation)(args...); });
    }
}

}  // namespace Engine::Handlers
