#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class Reader;
struct Node;
template <class V>
struct Codec;

/// The calls that content wired to an event, in order. Each is written `Target.Action`, or `Target.Action: argument`;
/// the target is an object's path (with "/Type" after it to pick a component) or an asset's name.
class WiredCalls {
public:
    /// `passed` is the type of the event's own argument, if it has one.
    void Read(const Node& node, Reader& reader, const std::type_info* passed);
    void CopyFrom(const WiredCalls& other, const std::unordered_map<const Tracked*, Tracked*>& clones);

    /// Skips targets that have been destroyed. An exception ends the calls and reaches the caller.
    void Invoke(const void* passed = nullptr) const;
    bool IsEmpty() const { return !calls; }
    bool Calls(std::string_view action) const;
    /// The arguments that content gave to the calls on `target` whose action takes a `T`, in order.
    template <class T>
    std::vector<const T*> ArgumentsTo(const Tracked& target) const {
        std::vector<const T*> found;
        for (const void* argument : ArgumentsTo(target, typeid(T))) found.push_back(static_cast<const T*>(argument));
        return found;
    }

    struct Call;

private:
    std::vector<const void*> ArgumentsTo(const Tracked& target, const std::type_info& type) const;

    std::shared_ptr<const std::vector<Call>> calls;
};

/// An event whose reactions are authored in content. Code may listen too, and is called after them.
template <class... Argument>
class WiredEventOf {
public:
    /// A call with no argument of its own receives this one, where its action takes that type.
    void Invoke(const Argument&... argument) const {
        const Event<Argument...> snapshot = listeners;  // A call may destroy the record that holds this event.
        calls.Invoke(&argument...);
        snapshot.Raise(argument...);
    }

    void AddListener(Callback<Argument...> listener) { listeners.Add(std::move(listener)); }
    void RemoveListener(const Callback<Argument...>& listener) { listeners.Remove(listener); }
    /// Of code. The wired calls stay.
    void RemoveAllListeners() { listeners.Clear(); }
    bool IsEmpty() const { return calls.IsEmpty() && listeners.IsEmpty(); }
    /// Whether content wired an action of that name, on any target. For content rules.
    bool Calls(std::string_view action) const { return calls.Calls(action); }

private:
    friend struct Codec<WiredEventOf>;

    WiredCalls calls;
    Event<Argument...> listeners;
};

using WiredEvent = WiredEventOf<>;

template <class... Argument>
struct Codec<WiredEventOf<Argument...>> {
    using Value = WiredEventOf<Argument...>;

    static void Read(Value& event, const Node& node, Reader& reader) {
        const std::type_info* passed = nullptr;
        ((passed = &typeid(Argument)), ...);
        event.calls.Read(node, reader, passed);
    }
    static void Copy(Value& to, const Value& from, const std::unordered_map<const Tracked*, Tracked*>& clones) {
        to.calls.CopyFrom(from.calls, clones);
    }
};

}  // namespace Engine
