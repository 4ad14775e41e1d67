/*
 * Keeps delayed calls in a list and scans it once per `Update`. Deletions are only noted, and the
 * list shrinks after the scan, so indices stay valid while callbacks run.
 */
#include "core/app/TimerMgr.h"

#include <algorithm>
#include <array>

#include "core/app/Sys.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

constexpr std::array<double, 5> kMillisecondsPerUnit{1, 1000, 60'000, 3'600'000, 86'400'000};

double now() {
    return static_cast<double>(Sys::getTimeStampToMilliseconds());
}

}  // namespace

int TimerMgr::AddTimerTask(Owner owner, Action callback, double delay, EATimeUnit timeUnit, int count) {
    delay *= kMillisecondsPerUnit.at(static_cast<size_t>(timeUnit));
    m_tasks.push_back({++m_lastTid, owner, std::move(callback), now() + delay, delay, count});
    return m_lastTid;
}

void TimerMgr::DeleteTimeTask(int tid) {
    m_deleted.push_back(tid);
}

void TimerMgr::Update() {
    const double nowTime = now();
    // What the callbacks add waits for the next frame.
    for (size_t i = 0, active = m_tasks.size(); i < active; ++i) {
        ATimeTask& task = m_tasks[i];
        if (!task.owner || nowTime < task.destTime) continue;
        // Steps from the due time, not from now, so a late repeating task catches up by one run
        // per frame.
        task.destTime += task.delay;
        if (task.count == 1) m_deleted.push_back(task.tid);
        if (task.count > 1) --task.count;
        // A callback may add tasks and so move the vector's storage. It is therefore copied out
        // first, and `task` is not touched after the call.
        if (const Action callback = task.callback) guarded(callback);
    }
    // Taken after the scan, so it includes what the callbacks deleted and the tasks that have had
    // their last run.
    const std::vector<int> deleted = std::exchange(m_deleted, {});
    std::erase_if(m_tasks, [&](const ATimeTask& task) { return !task.owner || ranges::count(deleted, task.tid); });
}

}  // namespace lumo
