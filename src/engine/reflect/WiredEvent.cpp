/*
 * Binds lines of content such as `Door.Open: 2` to a live target and one of its actions, and makes
 * those calls when the event fires. Reading settles everything that goes by name: the target
 * first, then the overload, then the argument's value. The finished list is never edited. Reading
 * and cloning build a new one and swap the shared pointer, which lets an event be rewired or
 * destroyed while its calls are running.
 */
#include "engine/reflect/WiredEvent.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Reader.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectPath.h"

namespace Engine {

struct WiredCalls::Call {
    Ref<Tracked> target;
    const ActionInfo* action = nullptr;
    std::shared_ptr<void> argument;  // None where the action takes nothing, or the event's own argument.
    SourceLocation location;
};

namespace {

/// Calls inside one another. Only content that is wired in a circle gets this deep, and it would use up the stack.
constexpr int MAX_CALL_DEPTH = 100;

/// Counts a wired call as running for as long as it lives.
class RunningCall {
public:
    explicit RunningCall(const WiredCalls::Call& call) {
        // Throws before counting, because the destructor does not run for a constructor that
        // threw. A hundred calls may be running inside one another, and the next one fails at the
        // line that wired it.
        if (depth.calls == MAX_CALL_DEPTH) {
            throw ContentError(call.location, fmt::format("'{}' is wired in a circle", call.action->name));
        }
        ++depth.calls;
    }
    ~RunningCall() { --depth.calls; }
    RunningCall(const RunningCall&) = delete;
    RunningCall& operator=(const RunningCall&) = delete;

private:
    struct Depth {
        int calls = 0;
    };

    Depth& depth = Service<Depth>();
};

/// Turns one `Target.Action: argument` into a call.
class CallReader {
public:
    CallReader(const Node& node, Reader& reader, const std::type_info* passed)
        : node(node), reader(reader), passed(passed) {
        // `Door.Open: 2` is a map of one entry, whose key is the call and whose value is the
        // argument. Plain text has no argument.
        if (node.IsMap() && node.children.size() == 1) argument = &node.children[0];
        const std::string_view text = argument ? argument->key : node.text;
        // The last dot counts, so a target's name may hold dots itself: 'a.b.Open' is the action
        // 'Open' of 'a.b'.
        const size_t dot = text.rfind('.');
        if (dot == std::string_view::npos) node.Fail("expected 'Target.Action' or 'Target.Action: argument'");
        path = dot == 0 ? "." : text.substr(0, dot);
        actionName = text.substr(dot + 1);
    }

    /// None when a template on its own names something that its user supplies.
    std::optional<WiredCalls::Call> Read() {
        Tracked* target = reader.Scope() ? FindInScene() : nullptr;
        if (!target) target = FindAsset();
        if (target) return Bind(*target);
        // A known target without the action is a mistake even in a template, where an unknown name
        // is let through.
        if (isTargetKnown) node.Fail(fmt::format("'{}' has no action '{}'", path, actionName));
        if (reader.GetMode() == Reader::Mode::Fragment) return std::nullopt;
        node.Fail(fmt::format("unknown object or asset '{}'", path));
    }

private:
    bool HasAction(const Tracked& target) const {
        const TypeInfo* type = TypeInfo::Find(typeid(target));
        return type && !type->FindActions(actionName).empty();
    }

    std::vector<Tracked*> TargetsOn(Object& object, const TypeInfo* only) const {
        // An object's own action goes before those of its components, unless a type was asked for.
        // That type must match exactly, so a derived component does not count.
        if (!only && HasAction(object)) return {&object};
        std::vector<Tracked*> targets;
        for (const auto& owned : object.Components()) {
            Component& component = *owned;
            if ((!only || *only->id == typeid(component)) && HasAction(component)) targets.push_back(&component);
        }
        return targets;
    }

    Tracked* FindInScene() {
        const size_t slash = path.rfind('/');
        // 'Hall/Door/Slider' is tried as the component 'Slider' of 'Hall/Door' when a type has
        // that name. Failing that, the whole path is tried as an object's, since an object may be
        // named like a type.
        const TypeInfo* type = slash == std::string_view::npos ? nullptr : TypeInfo::Find(path.substr(slash + 1));
        Tracked* component = type ? FindOnObject(path.substr(0, slash), type) : nullptr;
        return component ? component : FindOnObject(path, nullptr);
    }

    Tracked* FindOnObject(std::string_view objectPath, const TypeInfo* only) {
        Object* object = FindNearest(*reader.Scope(), objectPath, node.location,
                                     [&](Object& candidate) { return !TargetsOn(candidate, only).empty(); });
        if (!object) return nullptr;
        isTargetKnown = true;
        const std::vector<Tracked*> targets = TargetsOn(*object, only);
        if (targets.size() > 1) {
            node.Fail(
                fmt::format("several components of '{0}' have '{1}': write '{0}/Type.{1}'", objectPath, actionName));
        }
        return targets.empty() ? nullptr : targets[0];
    }

    Tracked* FindAsset() {
        Asset* asset = Assets().Find<Asset>(path);
        isTargetKnown |= asset != nullptr;
        return asset && HasAction(*asset) ? asset : nullptr;
    }

    WiredCalls::Call Bind(Tracked& target) {
        const std::vector<const ActionInfo*> actions = TypeInfo::Of(target).FindActions(actionName);
        if (argument) return BindFixed(target, actions);
        // An overload that takes the event's own argument is preferred, even one from a base, and
        // an action without a parameter is the second choice.
        for (const ActionInfo* action : actions) {
            if (passed && action->parameter && action->parameter->id == *passed) return CallOf(target, *action);
        }
        for (const ActionInfo* action : actions) {
            if (!action->parameter) return CallOf(target, *action);
        }
        node.Fail(fmt::format("'{}' needs an argument", actionName));
    }

    /// To the first overload whose parameter the argument reads as.
    WiredCalls::Call BindFixed(Tracked& target, const std::vector<const ActionInfo*>& actions) {
        // Thrown as it stands if no overload has a parameter, otherwise replaced by the error of
        // the last overload tried.
        ContentError mismatch(node.location, fmt::format("'{}' takes no argument", actionName));
        for (const ActionInfo* action : actions) {
            if (!action->parameter) continue;
            try {
                // A new value for each attempt, so that a half-read one is not carried into the
                // call.
                const std::shared_ptr<void> value = action->newArgument();
                action->parameter->read(value.get(), *argument, reader);
                return CallOf(target, *action, value);
            } catch (const ContentError& error) {
                mismatch = error;
            }
        }
        throw mismatch;
    }

    WiredCalls::Call CallOf(Tracked& target, const ActionInfo& action, std::shared_ptr<void> value = nullptr) const {
        return {&target, &action, std::move(value), node.location};
    }

    const Node& node;
    Reader& reader;
    const std::type_info* passed;
    const Node* argument = nullptr;
    std::string_view path, actionName;
    bool isTargetKnown = false;
};

}  // namespace

void WiredCalls::Read(const Node& node, Reader& reader, const std::type_info* passed) {
    std::vector<Call> list;
    const auto add = [&](const Node& item) {
        if (auto call = CallReader(item, reader, passed).Read()) list.push_back(std::move(*call));
    };
    if (node.IsList() || node.IsNull()) {
        for (const Node& item : node.children) reader.Attempt([&] { add(item); });
    } else {
        // A single call that fails to read throws from here before `calls` is assigned, so the
        // former calls stay.
        add(node);
    }
    // `IsEmpty` tests only the pointer, so an empty list must become none.
    calls = list.empty() ? nullptr : std::make_shared<const std::vector<Call>>(std::move(list));
}

void WiredCalls::CopyFrom(const WiredCalls& other, const CloneMap& clones) {
    calls = nullptr;
    if (!other.calls) return;
    std::vector<Call> list = *other.calls;
    for (Call& call : list) {
        // Targets outside the cloned tree are not in the map, so the copy goes on calling the same
        // ones.
        if (const auto clone = clones.find(call.target.Get()); clone != clones.end()) call.target = clone->second;
        if (!call.argument) continue;
        // The copied list still shares its arguments with the original. Each gets a value of its
        // own here, as references inside it may have to lead to copies too.
        const std::shared_ptr<void> original = std::exchange(call.argument, call.action->newArgument());
        call.action->parameter->copy(call.argument.get(), original.get(), clones);
    }
    calls = std::make_shared<const std::vector<Call>>(std::move(list));
}

bool WiredCalls::Calls(std::string_view action) const {
    return calls && std::ranges::any_of(*calls, [action](const Call& call) { return call.action->name == action; });
}

std::vector<const void*> WiredCalls::ArgumentsTo(const Tracked& target, const std::type_info& type) const {
    std::vector<const void*> found;
    if (!calls) return found;
    for (const Call& call : *calls) {
        if (call.target.Get() == &target && call.argument && call.action->parameter->id == type) {
            found.push_back(call.argument.get());
        }
    }
    return found;
}

void WiredCalls::Invoke(const void* passed) const {
    // Keeps the list alive if a call destroys or rewires this event.
    const auto snapshot = calls;
    if (!snapshot) return;
    for (const Call& call : *snapshot) {
        // Tested just before each call, because an earlier one may have destroyed the target.
        if (!call.target) continue;
        const RunningCall running(call);
        call.action->Call(*call.target, call.argument ? call.argument.get() : passed);
    }
}

}  // namespace Engine
