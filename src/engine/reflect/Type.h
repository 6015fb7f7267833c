#pragma once

// What a .cpp includes to describe and register its type. Headers need only the `Type` that Component.h and Asset.h
// declare.

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/Codec.h"

namespace Engine {
namespace Detail {

/// How content holds an action's argument: scene things and assets by weak reference, texts as strings.
template <class Parameter, class Bare = std::remove_cvref_t<Parameter>>
struct Argument {
    using Held = std::conditional_t<std::same_as<Bare, std::string_view>, std::string, Bare>;
    static const Held& Pass(const Held& held) { return held; }
};

template <class Parameter, class T>
struct Argument<Parameter, T*> {
    using Held = Ref<std::remove_const_t<T>>;
    static T* Pass(const Held& held) { return held.Get(); }
};

template <class Parameter, class T>
    requires requires(const T& thing) { thing.Whereabouts(); }
struct Argument<Parameter, T> {
    using Held = Ref<T>;
    static T& Pass(const Held& held) { return *held; }
};

}  // namespace Detail

/// Collects the one description of a `T`, which serves loading, cloning, wired events, the content check and the save
/// files. `T::Describe` is handed one. Names must be string literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes on the fields, actions and rules of a described base class. `Component` goes without saying.
    template <class B>
    Type& Base() {
        info.base = &TypeOf<B>();
        info.toBase = [](void* record) -> void* { return static_cast<B*>(static_cast<T*>(record)); };
        return *this;
    }

    template <class V, class Owner>
    Type& Field(std::string_view name, V Owner::*member) {
        info.fields.push_back({name, &ValueTypeOf<V>(), false, ErasedPointer(member), &Locate<V Owner::*>});
        return *this;
    }

    /// A field that content must give.
    template <class V, class Owner>
    Type& Required(std::string_view name, V Owner::*member) {
        Field(name, member).info.fields.back().required = true;
        return *this;
    }

    /// An operation of one argument or none that wired events may call. A name may be given once for each argument
    /// type. For an overloaded method or one with default arguments, pass a lambda: `[](T& self, bool on) { ... }`.
    template <class Result, class Owner, class... Parameter>
    Type& Action(std::string_view name, Result (Owner::*method)(Parameter...)) {
        return AddAction<Parameter...>(name, method);
    }
    template <class Result, class Owner, class... Parameter>
    Type& Action(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        return AddAction<Parameter...>(name, method);
    }
    template <class Result, class Self, class... Parameter>
    Type& Action(std::string_view name, Result (*function)(Self&, Parameter...)) {
        return AddAction<Parameter...>(name, function);
    }
    template <class Lambda>
        requires std::is_class_v<Lambda>
    Type& Action(std::string_view name, Lambda lambda) {
        return Action(name, +lambda);
    }

    /// A rule for the content check, which runs it once everything is loaded. No hook of a component has run then.
    Type& Rule(void (T::*rule)(Findings&) const) {
        info.rules.push_back(
            {ErasedPointer(rule), [](const void* record, Findings& findings, const ErasedPointer& erased) {
                 (static_cast<const T*>(record)->*erased.As<decltype(rule)>())(findings);
             }});
        return *this;
    }

    /// Reads the record where content gives a single value or a list in place of its fields.
    Type& ShortForm(void (*read)(T& record, const Node& node, Reader& reader)) {
        info.shortForm = ErasedPointer(read);
        info.readShortForm = [](void* record, const Node& node, Reader& reader, const ErasedPointer& erased) {
            erased.As<decltype(read)>()(*static_cast<T*>(record), node, reader);
        };
        return *this;
    }

    /// A short form that is just the value of one field.
    template <class V>
    Type& ShortForm(V T::*member) {
        info.shortForm = ErasedPointer(member);
        info.readShortForm = [](void* record, const Node& node, Reader& reader, const ErasedPointer& erased) {
            reader.Read(static_cast<T*>(record)->*erased.As<V T::*>(), node);
        };
        return *this;
    }

    /// For an asset that is a cooked file and not YAML. `load` returns none for an unknown name.
    Type& LoadedBy(std::unique_ptr<Asset> (*load)(const std::string& name)) {
        info.load = load;
        return *this;
    }

private:
    template <class Member>
    static void* Locate(void* record, const ErasedPointer& member) {
        return &(static_cast<T*>(record)->*member.As<Member>());
    }

    template <class Operation, class... Parameter>
    static void Call(Tracked& target, [[maybe_unused]] const void* argument, const ErasedPointer& operation) {
        std::invoke(operation.As<Operation>(), static_cast<T&>(target),
                    Detail::Argument<Parameter>::Pass(
                        *static_cast<const typename Detail::Argument<Parameter>::Held*>(argument))...);
    }

    template <class... Parameter, class Operation>
    Type& AddAction(std::string_view name, Operation operation) {
        static_assert(sizeof...(Parameter) <= 1, "an action takes one argument or none");
        info.actions.push_back({name, nullptr, nullptr, ErasedPointer(operation), &Call<Operation, Parameter...>});
        (SetParameter<typename Detail::Argument<Parameter>::Held>(info.actions.back()), ...);
        return *this;
    }

    template <class Held>
    static void SetParameter(ActionInfo& action) {
        action.parameter = &ValueTypeOf<Held>();
        action.newArgument = [] { return std::shared_ptr<void>(new Held()); };
    }

    TypeInfo& info;
};

namespace Detail {

/// A class with nothing to add inherits its base's `Describe`, and so that description.
template <class T, class Described>
void RunDescribe(Type<T>& type, void (*describe)(Type<Described>&)) {
    if constexpr (std::same_as<T, Described>) {
        describe(type);
    } else {
        type.template Base<Described>();
    }
}

template <class T>
TypeInfo BuildTypeInfo() {
    TypeInfo info{.id = &typeid(T), .name = TypeName(typeid(T)), .isPlainRecord = !std::is_base_of_v<LogContext, T>};
    if constexpr (std::is_base_of_v<Tracked, T> && std::is_default_constructible_v<T>) {
        info.create = [] { return std::unique_ptr<Tracked>(new T()); };
    }
    Type<T> type(info);
    if constexpr (requires { typename T::ImpliedBase; }) {
        if constexpr (!std::same_as<T, typename T::ImpliedBase>) type.template Base<typename T::ImpliedBase>();
    }
    if constexpr (requires { &T::Describe; }) {
        RunDescribe(type, &T::Describe);
    } else {
        static_assert(std::is_base_of_v<Tracked, T>, "a field's type needs a public Describe or a Codec");
    }
    return info;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo INFO = Detail::BuildTypeInfo<T>();
    return INFO;
}

}  // namespace Engine

/// Lets content name a component, an asset or a polymorphic record. Goes in its .cpp, inside its namespace.
#define ENGINE_REGISTER(T) \
    [[maybe_unused]] static const bool IS_REGISTERED_##T = ::Engine::TypeInfo::Register(::Engine::TypeOf<T>())
