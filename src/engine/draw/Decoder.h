#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Thread.h"
#include "engine/pack/Pack.h"
#include "engine/platform/Pixels.h"

namespace lumo {

/// Decodes pictures on worker threads, ahead of the frame that first shows them.
class Decoder {
public:
    /// Dropping a job cancels it.
    class Job {
    public:
        Job(const Pack& pack, Bytes webp, glm::ivec2 size) : m_pack(pack), m_webp(webp), m_size(size) {}

        /// Whether `finish` would return at once.
        bool done() const { return m_done; }
        /// Waits until then at the latest for a worker to finish it; whether one has.
        bool waitUntil(std::chrono::steady_clock::time_point deadline);
        /// Waits for the worker that is at it, or does the work itself. Empty if the picture is damaged.
        Pixels& finish();

    private:
        friend class Decoder;

        const Pack& m_pack;
        Bytes m_webp;
        glm::ivec2 m_size;
        /// What decoding it holds at most: a picture that is halved is decoded at its stored size first.
        std::size_t m_decodingBytes = 0;
        std::once_flag m_once;
        std::atomic<bool> m_done = false;
        std::mutex m_mutex;
        std::condition_variable m_finished;
        Pixels m_pixels;
    };

    explicit Decoder(const Pack& pack) : m_pack(pack) {}

    /// The WebP is a picture's blob of the pack, which is stored at `stored`: it is read only from the file, on a
    /// worker.
    std::shared_ptr<Job> start(Bytes webp, const WebpHeader& stored, glm::ivec2 size);
    /// Puts a job that is still waiting for a worker first in the queue.
    void hurry(const std::shared_ptr<Job>& job);

private:
    void work(StopToken stop);

    const Pack& m_pack;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    /// The bytes that the workers' decoding holds, which are kept within a bound, so that a page of large pictures
    /// read ahead does not hold several at their stored size at once.
    std::size_t m_decoding = 0;
    std::condition_variable_any m_roomMade;
    std::deque<std::weak_ptr<Job>> m_queue;
    std::vector<StoppableThread> m_workers;
};

}  // namespace lumo
