/*
 * Runs the frame and holds the state that lives as long as one engine. The constructor makes the
 * scene first, step() moves the clock and then each system in a fixed order, and draw() paints
 * what they left. The destructor takes it all down in reverse.
 */
#include "engine/Engine.h"

#include "engine/Services.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/draw/Painter.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Toast.h"

namespace lumo {
namespace {

struct FrameClock {
    double now = 0;
    float delta = 0;
    uint64_t frame = 0;
};

FrameClock g_clock;

}  // namespace

double Time::now() {
    return g_clock.now;
}
float Time::delta() {
    return g_clock.delta;
}
uint64_t Time::frame() {
    return g_clock.frame;
}

Engine::Engine(Platform& platform, const Pack& pack)
    : m_platform(platform), m_pack(pack), m_services(std::make_unique<Services>(platform, pack)) {
    if (s_current) throw std::logic_error("there is an engine already");
    s_current = this;
    mapLargeBlocksApart();
    g_clock = {};
    Random::seed(platform.seed());
    state<Scene>();  // First, so that it is the last to go.
}

Engine::~Engine() {
    // Objects go first, while the state and services they may use are still there. It loops
    // because destroying roots may leave new ones.
    Scene& scene = Scene::get();
    while (!scene.roots().empty()) scene.destroyRoots(true);
    scene.freeBuried();
    while (!m_kept.empty()) {
        const Kept last = std::move(m_kept.back());
        m_kept.pop_back();
        // `last` still holds the state here and lets go at the end of the round. Should its
        // destructor ask for its own type, it gets a new one, which this loop then drops too.
        m_slots[last.slot] = nullptr;
    }
    m_services.reset();
    s_current = nullptr;
}

void Engine::keep(size_t slot, std::shared_ptr<void> state) {
    // Slot numbers outlast an engine, so a later one may ask for slot 7 early; the gap is filled
    // with nulls.
    if (slot >= m_slots.size()) m_slots.resize(slot + 1);
    m_slots[slot] = state.get();
    m_kept.push_back({slot, std::move(state)});
}

void Engine::step(float dt) {
    g_clock = {g_clock.now + dt, dt, g_clock.frame + 1};
    Scene& scene = Scene::get();
    Input::get().update();
    Layout::takeWhatWasReadAhead();
    scene.startComponents();
    scene.updateComponents();
    Routines::update();
    Tween::update();
    scene.animateComponents();
    Physics::update();
    m_services->update(dt);
    state<Toast>().update(dt);
    scene.endFrame();
}

void Engine::draw() {
    DrawList frame = Painter::paintScene();
    state<Toast>().addTo(frame);
    m_services->renderer.draw(frame);
}

}  // namespace lumo
