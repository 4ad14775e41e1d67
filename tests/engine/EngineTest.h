#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/input/PointerHandler.h"
#include "engine/pack/Pack.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Layout.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace lumo {

/// A bare engine on the test pack, with pointer input on. Its helpers take design pixels about the middle, y up.
struct TestEngine {
    explicit TestEngine(uint64_t seed = 1) : platform({.dataDirectory = data.path(), .seed = seed}) {
        Camera::main().orthographicSize = 10.24f;
    }

    void frame() { engine.step(1.f / 60); }
    void wait(float seconds) {
        for (long i = std::lround(seconds * 60); i > 0; --i) frame();
    }

    static Vec2 onScreen(Vec2 at) { return Camera::main().worldToScreen(at / kPixelsPerUnit); }
    void pointer(InputEvent::Type type, Vec2 at) {
        platform.display().inject({.type = type, .position = onScreen(at), .touchCount = 1});
        frame();
    }
    void down(Vec2 at) { pointer(InputEvent::Type::PointerDown, at); }
    void move(Vec2 to) { pointer(InputEvent::Type::PointerMove, to); }
    void up(Vec2 at) { pointer(InputEvent::Type::PointerUp, at); }
    void tap(Vec2 at) {
        down(at);
        up(at);
    }

    static ObjectRef box(const std::string& name, Vec2 at, Vec2 size, ObjectRef parent = {}) {
        const ObjectRef object = Object::create(name, parent);
        object->localPosition = at;
        object->size = size;
        return object;
    }

    LogCapture log;
    TempDir data;
    Pack pack{programDirectory() / "test.pack"};
    HeadlessPlatform platform;
    Engine engine{platform, pack};
    Ref<EventSystem> events = Object::create("EventSystem")->add<EventSystem>();
};

/// Fails on any error line that the test has not cleared.
class EngineTest : public testing::Test, protected TestEngine {
protected:
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    /// An action that notes `what` in `story`.
    Action note(std::string what) {
        return [this, what] { story.push_back(what); };
    }
    /// The story so far, which then starts anew.
    std::vector<std::string> told() { return std::exchange(story, {}); }

    std::vector<std::string> story;
};

inline auto Near(Vec2 expected, float slack = 0.01f) {
    return testing::Truly([=](Vec2 actual) { return glm::distance(actual, expected) <= slack; });
}

}  // namespace lumo
