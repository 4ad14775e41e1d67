#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace lumo {

/// What a `StoppableThread` is asked through to stop. Its waits end when it is.
class StopToken {
public:
    bool stop_requested() const { return m_state->stopped; }

    /// Waits on `changed` until `done` holds or a stop is asked for; what `done` says at the end. `lock` holds the
    /// mutex that guards what `done` reads, as for a plain wait.
    template <class Condition, class Done>
    bool wait(Condition& changed, std::unique_lock<std::mutex>& lock, Done done) const {
        {
            const std::lock_guard guard(m_state->mutex);
            m_state->waitingOn = {lock.mutex(), [&changed] { changed.notify_all(); }};
        }
        while (!done() && !m_state->stopped) changed.wait(lock);
        return done();
    }

private:
    friend class StoppableThread;
    struct State {
        std::atomic<bool> stopped = false;
        std::mutex mutex;
        /// The mutex of the last wait and a call that wakes it.
        std::pair<std::mutex*, std::function<void()>> waitingOn;
    };
    explicit StopToken(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

/// A thread that is asked to stop and joined when it is destroyed.
class StoppableThread {
public:
    StoppableThread() = default;
    template <class Body>
    explicit StoppableThread(Body body)
        : m_state(std::make_shared<StopToken::State>()),
          m_thread([body = std::move(body), token = StopToken(m_state)]() mutable { body(token); }) {}
    StoppableThread(StoppableThread&&) noexcept = default;
    StoppableThread& operator=(StoppableThread&& other) noexcept {
        stopAndJoin();
        m_state = std::move(other.m_state);
        m_thread = std::move(other.m_thread);
        return *this;
    }
    ~StoppableThread() { stopAndJoin(); }

    bool joinable() const { return m_thread.joinable(); }

private:
    void stopAndJoin() {
        if (!m_thread.joinable()) return;
        m_state->stopped = true;
        std::pair<std::mutex*, std::function<void()>> waiting;
        {
            const std::lock_guard guard(m_state->mutex);
            waiting = m_state->waitingOn;
        }
        // Under the wait's own mutex, so that the wake cannot fall between its test and its wait.
        if (waiting.first) {
            const std::lock_guard guard(*waiting.first);
            waiting.second();
        }
        m_thread.join();
    }

    std::shared_ptr<StopToken::State> m_state;
    std::thread m_thread;
};

}  // namespace lumo
