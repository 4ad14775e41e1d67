#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace lumo {

class Pack;
class Platform;
struct Services;

/// Owns the frame and everything that lives in it. There is one at a time; destroying it tears down all process-wide
/// state, so that the app can be started again.
class Engine {
public:
    Engine(Platform& platform, const Pack& pack);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get() { return *s_current; }

    /// One frame: input, first-frame calls, updates, routines, tweens, clips, contacts, sound and replies, and last a
    /// scene load and the freeing of what was destroyed.
    void step(float dt);
    void draw();

    Platform& platform() const { return m_platform; }
    const Pack& pack() const { return m_pack; }
    Services& services() const { return *m_services; }

    /// The one `T` of this run, made on first use. All that would otherwise be a mutable static lives here.
    template <class T>
    T& state() {
        static const size_t slot = s_slotCount++;
        if (slot >= m_slots.size() || !m_slots[slot]) keep(slot, std::make_shared<T>());
        return *static_cast<T*>(m_slots[slot]);
    }

private:
    struct Kept {
        size_t slot;
        std::shared_ptr<void> state;
    };
    void keep(size_t slot, std::shared_ptr<void> state);

    static inline Engine* s_current = nullptr;
    static inline size_t s_slotCount = 0;

    Platform& m_platform;
    const Pack& m_pack;
    std::unique_ptr<Services> m_services;
    std::vector<void*> m_slots;
    std::vector<Kept> m_kept;
};

/// Frame time. It stands still between frames; the calendar is the platform's clock.
namespace Time {
/// Seconds since the engine started.
double now();
float delta();
uint64_t frame();
}  // namespace Time

}  // namespace lumo
