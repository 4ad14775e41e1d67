// A scene baked from real sources, as it comes out on the screen.

#include <fstream>
#include <map>
#include <set>

#include "engine/EngineTest.h"
#include "engine/Services.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Graphics.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/scene/Scene.h"

namespace lumo {
namespace {

/// The test scene, in which a click on the button raises the signal's arm and turns the paper by `turn` degrees.
void buildStage(float turn = 60) {
    Camera::main().orthographic = false;
    const ObjectRef stage = Layout::instantiate("stage/scene");
    stage->find("button")->component<Button>()->onClick.connect(stage, [=] {
        stage->find("signal")->component<Skeleton>()->play("raise");
        Tween::yaw(stage->find("paper"), turn, 1);
    });
}

constexpr Vec2 kButton{400, 100};

glm::ivec2 pixelOf(Vec2 at) {
    const Vec2 screen = TestEngine::onScreen(at);
    return {screen.x, Camera::screenSize().y - screen.y};
}

/// The colour at a point as the letters of the channels that are lit: "rg" is yellow.
std::string colorAt(const Pixels& pixels, Vec2 at) {
    const uint8_t* rgba = pixels.at(pixelOf(at).x, pixelOf(at).y);
    return std::string(rgba[0] > 128 ? "r" : "") + (rgba[1] > 128 ? "g" : "") + (rgba[2] > 128 ? "b" : "");
}

void expectClickedStage(const Pixels& pixels) {
    struct Spot {
        Vec2 at;
        const char* color;
        const char* what;
    };
    for (const Spot& spot : {Spot{{-400, 700}, "r", "inside the round mask"},
                             {{-310, 790}, "", "in the corner of the mask's box"},
                             {{-400, 320}, "b", "the raised arm"},
                             {{-180, 100}, "", "where the arm lay"},
                             {{-470, 60}, "rg", "the part that stays"},
                             {{360, -500}, "g", "the paper, wider than its flat projection of 350"},
                             {{420, -500}, "", "beside the turning paper"},
                             {{360, -850}, "g", "its near edge looms"},
                             {{20, -850}, "", "its bound edge does not"},
                             {{300, 850}, "", "above the lettering"}}) {
        EXPECT_EQ(colorAt(pixels, spot.at), spot.color) << spot.what;
    }
    std::set<std::string> acrossTheStroke;
    for (float y = 640; y < 760; y += 4) acrossTheStroke.insert(colorAt(pixels, {300, y}));
    EXPECT_TRUE(acrossTheStroke.contains("rgb"));
}

Pixels playHeadless(
    uint64_t seed, float turn, const std::function<void(const Pixels&)>& check = [](auto&) {}, bool expected = false) {
    TestEngine test(seed);
    if (expected) {
        test.platform.display().likeAWindow = true;
        Layout::expect({.layouts = {"stage/scene", "stage/none"}});
        // What a worker read is taken in a frame; its pictures then decode.
        const auto start = std::chrono::steady_clock::now();
        while (test.engine.services().pictures.liveCount() < 3 &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Layout::takeWhatWasReadAhead();
        }
        EXPECT_GE(test.engine.services().pictures.liveCount(), 3u) << "its pictures are decoding";
    }
    const size_t readAhead = test.engine.services().pictures.liveCount();
    buildStage(turn);
    // What was read ahead is every picture that its layout names, itself and through its skeletons.
    if (expected) {
        EXPECT_EQ(test.engine.services().pictures.liveCount(), readAhead);
    }
    test.tap(kButton);
    test.wait(1.1f);
    test.engine.draw();
    const Pixels pixels = test.engine.services().renderer.readPixels();
    check(pixels);
    EXPECT_THAT(test.log.errors, testing::IsEmpty());
    return pixels;
}

TEST(Stage, IsDrawnHeadlessAndRepeatsWithItsSeed) {
    const Pixels first = playHeadless(7, 60, expectClickedStage);
    EXPECT_TRUE(first == playHeadless(7, 60));
    // Built from what was read and decoded ahead, it is the same.
    EXPECT_TRUE(first == playHeadless(7, 60, expectClickedStage, true));
    EXPECT_FALSE(first == playHeadless(8, 60));
    playHeadless(7, 150, [](const Pixels& pixels) { EXPECT_EQ(colorAt(pixels, {-300, -500}), "rb") << "its back"; });
}

/// How many pictures what is read ahead decodes.
size_t decodedAhead(Layout::Ahead ahead) {
    TestEngine test(7);
    test.platform.display().likeAWindow = true;
    Layout::expect(std::move(ahead));
    const auto start = std::chrono::steady_clock::now();
    while (test.engine.services().pictures.liveCount() == 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Layout::takeWhatWasReadAhead();
    }
    return test.engine.services().pictures.liveCount();
}

// Of a tree shown a part at a time, what is read ahead decodes the pictures of the part shown first; of skeletons in
// use, none.
TEST(Stage, ReadingAheadDecodesThePicturesOfTheChildrenShownFirst) {
    const size_t whole = decodedAhead({.layouts = {"stage/scene"}});
    const size_t firstShown = decodedAhead({.layouts = {"stage/scene"}, .firstShown = 1});
    EXPECT_GE(firstShown, 1u) << "the mask's picture";
    EXPECT_LT(firstShown, whole) << "not the skeleton's nor the rain's";

    const size_t handle = decodedAhead({.layouts = {"stage/controls"}});
    EXPECT_EQ(handle, 1u);
    EXPECT_GT(decodedAhead({.layouts = {"stage/controls"}, .alsoNamed = {"stage/signal"}}), handle);
    EXPECT_EQ(decodedAhead({.layouts = {"stage/controls"}, .inUse = {"stage/signal"}}), handle);
}

std::string outputOf(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output(4096, 0);
    output.resize(std::fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

/// The window's part of the screen that Xvfb keeps in `file`, an X window dump of 32 bits a pixel.
Pixels windowOnScreen(const std::filesystem::path& file, glm::ivec2 corner, glm::ivec2 size) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<uint8_t> dump{std::istreambuf_iterator<char>(stream), {}};
    const auto word = [&](int i) { return dump.at(i * 4 + 1) << 16 | dump.at(i * 4 + 2) << 8 | dump.at(i * 4 + 3); };
    const int start = word(0) + word(19) * 12;
    const int bytesPerLine = word(12);
    Pixels pixels(size);
    for (int i = 0; i < size.x * size.y; ++i) {
        const int from = start + (corner.y + i / size.x) * bytesPerLine + (corner.x + i % size.x) * 4;
        for (int channel = 0; channel < 3; ++channel) pixels.rgba[i * 4 + channel] = dump.at(from + 2 - channel);
    }
    return pixels;
}

/// Runs in a process of its own inside Xvfb, whose screen lies in the data directory.
TEST(Stage, DISABLED_InsideXvfb) {
    const Pack pack(programDirectory() / "test.pack");
    DesktopPlatform platform;
    Engine engine(platform, pack);
    Object::create("EventSystem")->add<EventSystem>();
    buildStage();
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.step(0.05f);
            engine.draw();
            platform.present();
        }
    };
    run(5);

    const std::string geometry = outputOf("xdotool search --onlyvisible --name Lumo getwindowgeometry");
    glm::ivec2 corner;
    ASSERT_EQ(std::sscanf(geometry.c_str(), "Window %*d Position: %d,%d", &corner.x, &corner.y), 2) << geometry;
    const glm::ivec2 click = corner + pixelOf(kButton);
    outputOf("xdotool mousemove " + std::to_string(click.x) + " " + std::to_string(click.y) + " sleep 0.2 click 1");
    run(40);
    outputOf("xdotool getmouselocation");  // Gives the server its turn to show the last frame.
    const std::filesystem::path screen = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "Xvfb_screen0";
    expectClickedStage(windowOnScreen(screen, corner, platform.display().pixelSize()));
}

TEST(Stage, IsDrawnInARealWindowAndTakesARealClick) {
    const TempDir dir;
    const std::string command =
        "XDG_DATA_HOME='" + dir.path().string() + "' SDL_VIDEODRIVER=x11 xvfb-run -a " +
        "-s \"-screen 0 1280x1100x24 -fbdir " + dir.path().string() + "\" '" +
        (programDirectory() / "test_engine").string() +
        "' --gtest_also_run_disabled_tests --gtest_filter=Stage.DISABLED_InsideXvfb 2>&1; echo exit $?";
    EXPECT_THAT(outputOf(command),
                testing::AllOf(testing::HasSubstr("PASSED  ] 1 test"), testing::EndsWith("exit 0\n")));
}

}  // namespace
}  // namespace lumo
