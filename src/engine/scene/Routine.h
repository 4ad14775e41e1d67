#pragma once

#include "engine/base/Coroutine.h"
#include "engine/base/Ref.h"

namespace lumo {

class Object;
struct RunningRoutine;

/// What a routine can `co_await`, besides another routine. Every wait lasts at least until the next frame.
struct Wait {
    double duration = 0;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    void await_suspend(coro::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

Wait seconds(double duration);
Wait nextFrame();
Wait until(std::function<bool()> condition);

/// A story board: a coroutine that does nothing until it is started or awaited. It outlives the call that made it, so
/// it takes its arguments by value and is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        coro::coroutine_handle<> caller = coro::noop_coroutine();

        struct ResumeCaller : coro::suspend_always {
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> done) noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool await_ready() const { return false; }
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<> caller) {
        m_handle.promise().caller = caller;
        return m_handle;
    }
    void await_resume() const {}

private:
    friend struct RunningRoutine;
    explicit Routine(coro::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    coro::coroutine_handle<promise_type> m_handle;
};

/// A started routine; false once it has ended or been stopped.
class RoutineRef {
public:
    RoutineRef() = default;
    explicit RoutineRef(Ref<Tracked> running) : m_running(running) {}

    explicit operator bool() const { return static_cast<bool>(m_running); }
    void stop() const {
        if (m_running) m_running->expire();
    }

private:
    Ref<Tracked> m_running;
};

namespace Routines {
/// Runs `routine` up to its first wait. It dies with `owner`, and when `host`, if given, is switched off.
RoutineRef start(Owner owner, Routine routine, Ref<Object> host = {});
void stopAllOf(Owner owner);
void stopThoseOnInactiveObjects();
/// Resumes those that are due, in the order they were started.
void update();
}  // namespace Routines

}  // namespace lumo
