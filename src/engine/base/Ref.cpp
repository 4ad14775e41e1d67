#include "engine/base/Ref.h"

#include <stdexcept>
#include <vector>

namespace lumo {
namespace {

struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{1};  // Slot 0 stays empty: it is what null references point at.
    std::vector<uint32_t> vacant;
};

/// Never destroyed, so that static objects may still let go of their slots at exit.
Table& table() {
    static Table* const instance = new Table;
    return *instance;
}

}  // namespace

Tracked::Tracked() {
    Table& t = table();
    if (t.vacant.empty()) {
        m_slot = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    } else {
        m_slot = t.vacant.back();
        t.vacant.pop_back();
    }
    t.slots[m_slot].target = this;
    m_generation = t.slots[m_slot].generation;
}

Tracked::~Tracked() {
    expire();
}

size_t Tracked::liveCount() {
    return table().slots.size() - table().vacant.size() - 1;
}

void Tracked::expire() {
    if (!alive()) return;
    Table& t = table();
    t.slots[m_slot] = {nullptr, m_generation + 1};
    if (m_generation + 1 != 0) t.vacant.push_back(m_slot);
    m_generation = 0;
}

Tracked* RefBase::target() const {
    const Slot& slot = table().slots[m_slot];
    return slot.generation == m_generation ? slot.target : nullptr;
}

Tracked& RefBase::require() const {
    Tracked* found = target();
    if (!found) throw std::logic_error("use of a missing or destroyed object");
    return *found;
}

}  // namespace lumo
