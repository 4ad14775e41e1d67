#include "engine/draw/Decoder.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "engine/base/Ranges.h"

namespace lumo {

Pixels& Decoder::Job::finish() {
    std::call_once(m_once, [this] {
        m_pixels = decodeWebp(m_pack.copy(m_webp), m_size);
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_finished.notify_all();
    });
    return m_pixels;
}

bool Decoder::Job::waitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(m_mutex);
    return m_finished.wait_until(lock, deadline, [this] { return m_done.load(); });
}

std::shared_ptr<Decoder::Job> Decoder::start(Bytes webp, const WebpHeader& stored, glm::ivec2 size) {
    // More would hold more decoded pictures at their stored size at once, for little gain: a picture wanted at once
    // is put first in the queue.
    constexpr std::size_t kWorkers = 3;
    if (m_workers.size() < kWorkers) {
        m_workers.emplace_back([this](StopToken stop) {
            // Below the frame's own threads, so that what is decoded ahead does not slow the frame on the screen.
            constexpr int kLowerPriority = 10;
            ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kLowerPriority);
            work(stop);
        });
    }
    auto job = std::make_shared<Job>(m_pack, webp, size);
    job->m_decodingBytes = webpDecodingBytes(stored, size);
    const std::lock_guard lock(m_mutex);
    m_queue.push_back(job);
    m_wake.notify_one();
    return job;
}

void Decoder::hurry(const std::shared_ptr<Job>& job) {
    const std::lock_guard lock(m_mutex);
    const auto queued = ranges::find_if(m_queue, [&job](const std::weak_ptr<Job>& entry) {
        return !entry.owner_before(job) && !job.owner_before(entry);
    });
    if (queued != m_queue.end()) std::rotate(m_queue.begin(), queued, std::next(queued));
}

void Decoder::work(StopToken stop) {
    // One picture of the largest size at a time, with small ones beside it.
    constexpr std::size_t kMostDecoding = 20 << 20;
    std::unique_lock lock(m_mutex);
    while (stop.wait(m_wake, lock, [this] { return !m_queue.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<Job> job = m_queue.front().lock();
        m_queue.pop_front();
        if (!job) continue;
        const std::size_t bytes = job->m_decodingBytes;
        if (!stop.wait(m_roomMade, lock, [&] { return m_decoding == 0 || m_decoding + bytes <= kMostDecoding; })) {
            return;
        }
        m_decoding += bytes;
        lock.unlock();
        job->finish();
        lock.lock();
        m_decoding -= bytes;
        m_roomMade.notify_all();
    }
}

}  // namespace lumo
