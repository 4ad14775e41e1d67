#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/pack/Pack.h"
#include "engine/platform/Pixels.h"

namespace lumo {

/// Decodes pictures on worker threads, ahead of the frame that first shows them.
class Decoder {
public:
    /// Dropping a job cancels it.
    class Job {
    public:
        Job(Bytes webp, glm::ivec2 size) : m_webp(webp), m_size(size) {}

        glm::ivec2 size() const { return m_size; }
        /// Whether `finish` would return at once.
        bool done() const { return m_done; }
        /// Waits for the worker that is at it, or does the work itself. Empty if the picture is damaged.
        Pixels& finish();

    private:
        Bytes m_webp;
        glm::ivec2 m_size;
        std::once_flag m_once;
        std::atomic<bool> m_done = false;
        Pixels m_pixels;
    };

    std::shared_ptr<Job> start(Bytes webp, glm::ivec2 size);

private:
    void work(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::weak_ptr<Job>> m_queue;
    std::vector<std::jthread> m_workers;
};

}  // namespace lumo
