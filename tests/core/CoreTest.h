/*
 * Starts the core with a main and a game scene that hold no book, and gives tests short ways to
 * reach it. The constructor has the harness run startCore, which registers the scene builders and
 * loads the main scene, and then lets a moment pass. Tests then change scenes with enter, or start
 * again with restart, which can be given a save file first. The remaining helpers read back what
 * the app saved, logged or shows.
 */
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/app/GameApp.h"
#include "core/app/GameMgr.h"
#include "core/data/DataManager.h"
#include "core/window/AlertWndMgr.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Scene.h"
#include "support/AppTest.h"

namespace lumo {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The core by itself: both scenes, and no book in either.
class CoreTest : public AppTest {
protected:
    // The wait comes before the members of a derived fixture are made, so these can already use
    // the running app.
    explicit CoreTest(HarnessOptions options = {.start = startCore}) : AppTest(std::move(options)) { play.wait(0.1f); }

    static void startCore() {
        const Action mainScene = [] {
            Object::create("EventSystem")->add<EventSystem>();
            Object::create("GameApp")->add<GameLaunch>();
        };
        // This scene makes no GameApp, so it relies on the one from the main scene living on.
        const Action gameScene = [] {
            GameGloble::Ins().nowsceneName = ScenceName::game;
            Object::create("EventSystem")->add<EventSystem>();
        };
        Scene::get().setBuilders({mainScene, gameScene});
        Scene::get().load(SCENE_TYPE_MAIN);
    }

    static GameApp& app() { return *GameApp::getInstance(); }
    static DataManager& store() { return DataManager::Ins(); }
    static AlertWndMgr& windows() { return AlertWndMgr::getInstance(); }

    static ObjectRef box(std::string name, Vec2 at = {0, 0}, ObjectRef parent = {}) {
        const ObjectRef object = Object::create(std::move(name), parent);
        object->localPosition = at;
        object->size = {200, 200};
        return object;
    }

    void enter(SCENE_TYPE scene) {
        GameMgr::getInstance()->switchScene(scene);
        play.wait(0.1f);
    }

    void restart() {
        play.restart();
        play.wait(0.1f);
    }
    void restartWith(const std::string& file) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the app restarts.
        std::ofstream(data / DataManager::kFileName) << file;
        restart();
    }
    /// Empty if there is no file.
    std::string savedText() { return play.platform().storage().read(DataManager::kFileName).value_or(""); }
    // Throws if there is no file, as empty text is not valid JSON.
    json saved() { return json::parse(savedText()); }

    std::vector<std::string> takeErrors() { return std::exchange(play.errors, {}); }
    std::vector<std::string> open() { return play.app().windows; }

    static std::string textIn(const std::string& window, const std::string& path) {
        return windows().getWndObjByName(window)->find(path)->component<Text>()->text;
    }

    /// Reads the gate's question as a grown-up would, and taps the right answer or a wrong one.
    void answerGate(bool right) {
        const std::string question = textIn("VerifyWnd", "bg/questionBg/txtQuestion");
        // stoi skips leading spaces and stops at the first character after the number, so "3 x 4"
        // yields 3 from the front and 4 from offset 4. Other spacing in the question would break
        // this.
        const int product = std::stoi(question) * std::stoi(question.substr(4));
        for (int i = 1; i <= 6; ++i) {
            const std::string button = "bg/btnAnswer" + std::to_string(i);
            // With right set this takes the first button that shows the product, and otherwise the
            // first that does not.
            if ((std::stoi(textIn("VerifyWnd", button + "/txtValue")) == product) == right) return play.tap(button);
        }
        FAIL() << "no such answer to " << question;
    }
};

}  // namespace lumo
