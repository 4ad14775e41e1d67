/*
 * Numbered jobs are spread over threads that draw their indices from one shared atomic counter,
 * while the calling thread waits and reports progress.
 */
#include "Parallel.h"

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace lumo::bake {

void inParallel(size_t count, const std::function<void(size_t)>& job, const std::string& label) {
    constexpr std::chrono::seconds reportEvery(2);
    std::atomic<size_t> next = 0;
    std::atomic<size_t> done = 0;
    std::vector<std::future<void>> workers;
    // A count of 0 starts no thread; hardware_concurrency() may return 0, hence the floor of 1.
    const size_t threads = std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    for (size_t i = 0; i < threads; ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            // `done` rises once a job has returned.
            for (size_t index = next++; index < count; index = next++, ++done) job(index);
        }));
    }
    for (auto& worker : workers) {
        while (worker.wait_for(reportEvery) == std::future_status::timeout) {
            if (!label.empty()) std::fprintf(stderr, "%s: %zu of %zu\n", label.c_str(), done.load(), count);
        }
        worker.get();
    }
}

}  // namespace lumo::bake
