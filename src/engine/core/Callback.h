#pragma once

#include <concepts>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

/// An operation and its weak owner. An empty one, or one whose owner is destroyed, does nothing when called.
///
///     channel->RegisterListener({this, &DeskFan::Stop});      // equal to any other of this owner and operation
///     fader->FadeOut(1, {this, [this, day] { Begin(day); }});  // equal only to its own copies
///     Callback<> count = [&calls] { ++calls; };                // no owner: for what captures nothing that can die
///
/// Making one allocates; copying and calling do not. It may be replaced or destroyed while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Tracked> Owner, class Method>
        requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner&, Args...>
    Callback(Owner* owner, Method method) : Callback(owner, Bind(owner, method)) {}

    template <std::invocable<Args...> Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(const Tracked* owner, Function function) : operation(new Stored<Function>(std::move(function))) {
        operation->owner = owner;
    }

    template <class Function>
        requires(!std::same_as<Function, Callback>) && std::invocable<Function&, Args...>
    Callback(Function function) : Callback(nullptr, std::move(function)) {}

    // The analyzer cannot count holders: it takes each destruction for the last.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete)
    Callback(const Callback& other) : operation(other.operation) {
        if (operation) ++operation->holders;
    }
    Callback(Callback&& other) noexcept : operation(std::exchange(other.operation, nullptr)) {}
    Callback& operator=(Callback other) noexcept {
        std::swap(operation, other.operation);
        return *this;
    }
    ~Callback() {
        if (operation && --operation->holders == 0) delete operation;
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDelete)

    /// Whether calling it would do anything.
    explicit operator bool() const { return operation && !operation->owner.IsExpired(); }
    const Tracked* Owner() const { return operation ? operation->owner.Get() : nullptr; }

    void operator()(Args... args) const {
        if (!*this) return;
        const Callback running = *this;
        running.operation->Call(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return operation == other.operation ||
               (Owner() && Owner() == other.Owner() && operation->IsSameAs(*other.operation));
    }

private:
    struct Operation {
        virtual ~Operation() = default;
        virtual void Call(Args... args) = 0;
        virtual bool IsSameAs(const Operation& other) const = 0;

        Ref<const Tracked> owner;
        int holders = 1;
    };

    template <class Class, class Signature>
    struct BoundMethod {
        void operator()(Args... args) const { (target->*method)(std::forward<Args>(args)...); }
        bool IsSameAs(const BoundMethod& other) const { return method == other.method; }

        Class* target;
        Signature Class::*method;
    };

    template <class Function>
    struct Stored final : Operation {
        explicit Stored(Function function) : function(std::move(function)) {}
        void Call(Args... args) override { function(std::forward<Args>(args)...); }
        bool IsSameAs(const Operation& other) const override {
            if constexpr (requires { function.IsSameAs(function); }) {
                return typeid(other) == typeid(Stored) && function.IsSameAs(static_cast<const Stored&>(other).function);
            }
            return false;
        }

        Function function;
    };

    // Binds by the class that declares the method, so that a base and a subclass name the same operation alike.
    template <class Owner, class Class, class Signature>
    static BoundMethod<Class, Signature> Bind(Owner* owner, Signature Class::*method) {
        return {const_cast<std::remove_const_t<Owner>*>(owner), method};
    }

    Operation* operation = nullptr;
};

}  // namespace Engine
