#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace Engine {

/// The base of whatever can be held by a `Ref` or own a `Callback`: objects, components, assets, services, and records
/// that listen to something. A copy is a new identity; references keep naming the original.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    // A copy keeps its own identity, so there is nothing to guard against.
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked();

protected:
    /// Makes every reference read empty, now and for good. Destruction does this by itself.
    void ExpireRefs();

private:
    template <class>
    friend class Ref;

    /// Outlives its owner for as long as any reference needs to learn of the death.
    struct Lifeline {
        int holders = 1;
        bool alive = true;
    };

    Lifeline* Watch() const;
    static void Release(Lifeline* lifeline);
    [[noreturn]] static void ThrowEmpty(const std::type_info& pointerType, bool wasSet);

    mutable Lifeline* lifeline = nullptr;  // Made for the first reference.
};

/// A weak reference. It reads empty once its target is destroyed, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), lifeline(target ? static_cast<const Tracked*>(target)->Watch() : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The analyzer cannot count holders: it takes each release for the last.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete)
    Ref(const Ref& other) : target(other.target), lifeline(other.lifeline) {
        if (lifeline) ++lifeline->holders;
    }
    Ref(Ref&& other) noexcept
        : target(std::exchange(other.target, nullptr)), lifeline(std::exchange(other.lifeline, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(lifeline, other.lifeline);
        return *this;
    }
    ~Ref() {
        if (lifeline) Tracked::Release(lifeline);
    }

    /// The target, or none.
    T* Get() const { return lifeline && lifeline->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Whether it named something that has since been destroyed.
    bool IsExpired() const { return lifeline && !lifeline->alive; }
    // NOLINTEND(clang-analyzer-cplusplus.NewDelete)

    T* operator->() const {
        if (!Get()) Tracked::ThrowEmpty(typeid(T*), lifeline != nullptr);
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* target = nullptr;
    Tracked::Lifeline* lifeline = nullptr;
};

}  // namespace Engine
