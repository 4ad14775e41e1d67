#include "engine/base/Thread.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace lumo {
namespace {

// Each round stops the thread at another point of its wait: a lost wake would leave the join waiting for ever.
TEST(StoppableThread, ADestroyedThreadEndsAWaitThatWouldNeverEnd) {
    for (int round = 0; round < 200; ++round) {
        std::mutex mutex;
        std::condition_variable changed;
        bool ended = false;
        {
            StoppableThread thread([&](StopToken stop) {
                std::unique_lock lock(mutex);
                EXPECT_FALSE(stop.wait(changed, lock, [] { return false; }));
                EXPECT_TRUE(stop.stop_requested());
                ended = true;
            });
        }
        EXPECT_TRUE(ended);
    }
}

TEST(StoppableThread, AWaitEndsWhenItsConditionHolds) {
    std::mutex mutex;
    std::condition_variable changed;
    bool ready = false;
    bool saw = false;
    StoppableThread thread([&](StopToken stop) {
        std::unique_lock lock(mutex);
        saw = stop.wait(changed, lock, [&] { return ready; });
    });
    {
        const std::lock_guard lock(mutex);
        ready = true;
    }
    changed.notify_all();
    thread = StoppableThread();
    EXPECT_TRUE(saw);
}

}  // namespace
}  // namespace lumo
