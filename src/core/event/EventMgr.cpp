/*
 * Delivers events synchronously to the registered listeners. Registering drops expired entries and
 * ignores duplicates, and sending walks a snapshot, so a handler may add or remove listeners
 * during delivery.
 */
#include "core/event/EventMgr.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Ranges.h"

namespace lumo {

bool EventMgr::has(const IEventListener* listener) const {
    return ranges::count(m_listeners, listener, &Entry::listener) > 0;
}

void EventMgr::add(Entry entry) {
    std::erase_if(m_listeners, [](const Entry& old) { return !old.owner; });
    if (!has(entry.listener)) m_listeners.push_back(entry);
}

void EventMgr::removeEventListener(IEventListener* listener) {
    std::erase_if(m_listeners, [&](const Entry& entry) { return entry.listener == listener; });
}

void EventMgr::sendEvent(EUIEvent eId, const EventArgs& objs, const scope& onBefore) {
    for (const Entry& entry : std::vector(m_listeners)) {
        // The snapshot can hold a listener that an earlier handler destroyed or removed, so owner
        // and live list are checked before the pointer is used.
        if (!entry.owner || !has(entry.listener)) continue;
        if (onBefore && !onBefore(*entry.listener)) continue;
        guarded([&] { entry.listener->onEvent(eId, objs); });
    }
}

}  // namespace lumo
