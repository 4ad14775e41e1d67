#pragma once

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>

namespace lumo::bake {

// Runs job(0) to job(count - 1) on all cores. Work that has a `label` and takes a while shows its progress.
// A job must not throw.
void inParallel(size_t count, const std::function<void(size_t)>& job, const std::string& label = "");

// Results that are made once, by the first thread that asks; the others wait for it and share its failure too.
template <class T>
class Memo {
public:
    const T& get(const std::string& key, const std::function<T()>& make) {
        std::packaged_task<T()> task(make);
        std::unique_lock lock(mutex);
        const auto [result, isFirst] = results.try_emplace(key, task.get_future().share());
        const std::shared_future<T> future = result->second;
        lock.unlock();
        if (isFirst) task();
        return future.get();
    }

private:
    std::mutex mutex;
    std::map<std::string, std::shared_future<T>> results;
};

}  // namespace lumo::bake
