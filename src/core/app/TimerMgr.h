#pragma once

#include <vector>

#include "core/app/Singleton.h"

namespace lumo {

enum class EATimeUnit { Millisecond, Second, Minute, Hour, Day };

/// Delayed calls, measured on the wall clock. They outlive scene loads but not their owners.
class TimerMgr : public Singleton<TimerMgr> {
public:
    /// Runs `callback` every `delay`, `count` times in all (0 is forever). Returns the task's id, which is above 0.
    int AddTimerTask(Owner owner, Action callback, double delay, EATimeUnit timeUnit = EATimeUnit::Second,
                     int count = 1);
    /// Takes effect after the next scan, so a task that is due by then still runs once. An unknown id is ignored.
    void DeleteTimeTask(int tid);
    void Update();

private:
    struct ATimeTask {
        int tid;
        Owner owner;
        Action callback;
        /// Milliseconds.
        double destTime;
        double delay;
        int count;
    };

    int m_lastTid = 0;
    std::vector<ATimeTask> m_tasks;
    std::vector<int> m_deleted;
};

}  // namespace lumo
