#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace lumo {

/// Base of everything that can be held by a `Ref` or own a deferred call: objects, components, pages, widgets.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// How many are alive now; for tests that look for leaks.
    static size_t liveCount();

    bool alive() const { return m_generation != 0; }

    /// From now on every `Ref` to this reads as null and its deferred calls are dropped, though its memory remains.
    void expire();

private:
    friend class RefBase;
    uint32_t m_slot;
    uint32_t m_generation;
};

/// The untyped half of `Ref`: a slot and the generation it had when the reference was taken.
class RefBase {
public:
    explicit operator bool() const { return target() != nullptr; }

protected:
    RefBase() = default;
    explicit RefBase(const Tracked* target)
        : m_slot(target ? target->m_slot : 0), m_generation(target ? target->m_generation : 0) {}

    Tracked* target() const;
    Tracked& require() const;

private:
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

/// A reference that reads as null once its target is destroyed. Following a null one throws, which ends the running
/// callback with an error line instead of ending the app. Keep a `Ref` in members and captures; plain pointers are
/// for arguments and locals, and stay valid to the end of the frame.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : RefBase(other) {}

    T* get() const { return static_cast<T*>(target()); }
    T* operator->() const { return &**this; }
    T& operator*() const { return static_cast<T&>(require()); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.target() == b.target(); }
};

/// What a deferred call lives and dies with.
using Owner = Ref<const Tracked>;

using Action = std::function<void()>;

}  // namespace lumo
