#pragma once

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace lumo {

/// A list of listeners, each of which is dropped with its owner. A listener may change the list while it is called.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void connect(Owner owner, Listener listener) {
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.owner; });
        m_entries.push_back({owner, std::move(listener)});
    }
    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }

    void emit(Args... args) const {
        const std::vector<Entry> entries = m_entries;
        for (const Entry& entry : entries) {
            if (entry.owner) guarded([&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        Owner owner;
        Listener listener;
    };
    std::vector<Entry> m_entries;
};

}  // namespace lumo
