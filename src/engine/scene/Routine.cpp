/*
 * Runs coroutines as timed steps of the frame. `Routines::start` takes a routine over and runs it
 * to its first wait; the wait writes into the running record when to go on and which coroutine to
 * resume, and `update` resumes it from there once it is due. `current` tells a wait whose record
 * to fill. Stopping merely expires a record; `update` frees it after its pass.
 */
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace lumo {

/// Stopping only expires it; the coroutine is freed later, because a routine may stop itself.
struct RunningRoutine : Tracked {
    RunningRoutine(Owner owner, Routine started, ObjectRef host)
        : owner(owner), host(host), routine(std::move(started)), next(routine.m_handle) {}

    bool due() const;
    void resume();

    Owner owner;
    ObjectRef host;
    Routine routine;
    // The innermost coroutine that waits: when one routine awaits another, this is the awaited
    // one, while `routine` remains the outermost.
    coro::coroutine_handle<> next;
    uint64_t waitFrame = 0;
    double dueTime = 0;
    std::function<bool()> condition;
};

namespace {

/// Frame times do not add up exactly, and a wait of one second should take sixty frames, not sixty-one.
constexpr double kTimeSlack = 1e-4;

struct Scheduler {
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    RunningRoutine* current = nullptr;
};

Scheduler& scheduler() {
    return Engine::get().state<Scheduler>();
}

}  // namespace

bool RunningRoutine::due() const {
    if (!alive() || !owner || Time::frame() <= waitFrame || Time::now() + kTimeSlack < dueTime) return false;
    // Asked last, so not before the time has come.
    return !condition || condition();
}

void RunningRoutine::resume() {
    // Put back afterwards, as a routine may start another in the middle of its own step.
    RunningRoutine* const outer = std::exchange(scheduler().current, this);
    next.resume();
    scheduler().current = outer;
    if (routine.m_handle.done()) expire();
}

void Wait::await_suspend(coro::coroutine_handle<> waiting) const {
    RunningRoutine& running = *scheduler().current;
    running.next = waiting;
    running.waitFrame = Time::frame();
    running.dueTime = Time::now() + duration;
    running.condition = condition;
}

Wait seconds(double duration) {
    return {duration, {}};
}
Wait nextFrame() {
    return {};
}
Wait until(std::function<bool()> condition) {
    return {0, std::move(condition)};
}

void Routine::promise_type::unhandled_exception() {
    // A routine that threw then counts as ended, so one that awaits it goes on.
    guarded([] { throw; });
}

RoutineRef Routines::start(Owner owner, Routine routine, ObjectRef host) {
    if (!owner) return {};
    auto& routines = scheduler().routines;
    RunningRoutine* running =
        routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine), host)).get();
    running->resume();
    return RoutineRef(running);
}

void Routines::stopAllOf(Owner owner) {
    for (const auto& running : scheduler().routines) {
        if (running->owner == owner) running->expire();
    }
}

void Routines::stopThoseOnInactiveObjects() {
    for (const auto& running : scheduler().routines) {
        if (running->host && !running->host->activeInHierarchy()) running->expire();
    }
}

void Routines::update() {
    auto& routines = scheduler().routines;
    // By index, since a resumed routine may start others and so grow the list; their first wait
    // holds them until the next frame at least.
    for (size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine* running = routines[i].get();
        guarded([running] {
            if (running->due()) running->resume();
        });
    }
    std::erase_if(routines, [](const auto& running) { return !running->alive() || !running->owner; });
}

}  // namespace lumo
