#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

/// An ordered list of listeners. A raise calls those that were there when it began, skipping any whose owner has been
/// destroyed, and allocates nothing. A listener's exception ends the raise and reaches the raiser.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    /// A listener added twice is called twice.
    void Add(Listener listener) {
        if (listener) Edit().push_back(std::move(listener));
    }

    /// Removes the last equal listener, if there is one.
    void Remove(const Listener& listener) {
        Listeners& list = Edit();
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i] == listener) return void(list.erase(list.begin() + i));
        }
    }

    void RemoveAllOf(const Tracked* owner) {
        std::erase_if(Edit(), [owner](const Listener& listener) { return listener.Owner() == owner; });
    }

    void Clear() { listeners = nullptr; }

    /// How many listeners a raise would call.
    int Count() const {
        int count = 0;
        if (listeners) {
            for (const Listener& listener : *listeners) count += listener ? 1 : 0;
        }
        return count;
    }
    bool IsEmpty() const { return Count() == 0; }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const Listeners> snapshot = listeners) {
            for (const Listener& listener : *snapshot) listener(args...);
        }
    }

private:
    using Listeners = std::vector<Listener>;

    /// The list, no longer shared with a raise in progress, and rid of dead listeners.
    Listeners& Edit() {
        if (listeners.use_count() != 1) listeners.reset(listeners ? new Listeners(*listeners) : new Listeners);
        std::erase_if(*listeners, [](const Listener& listener) { return !listener; });
        return *listeners;
    }

    std::shared_ptr<Listeners> listeners;
};

}  // namespace Engine
