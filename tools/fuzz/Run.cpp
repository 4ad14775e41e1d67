/*
 * Launches the app or its core for a fuzz target and gives the checks that the targets share. A
 * run first takes any files to be left in its data directory, then launches a harness on that
 * directory, and only then can be played or asked what it saved. With servers on, requests are
 * recorded and answered by the target's own function, and a failed check aborts the process.
 */
#include "fuzz/Run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/app/GameApp.h"
#include "core/app/GameGloble.h"
#include "core/app/GameMgr.h"
#include "core/app/GlobalCfg.h"
#include "core/data/DataManager.h"
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Scene.h"

namespace lumo::fuzz {
namespace {

/// The same as the core's tests: both scenes, and no book in either.
void startCore() {
    const Action mainScene = [] {
        Object::create("EventSystem")->add<EventSystem>();
        Object::create("GameApp")->add<GameLaunch>();
    };
    const Action gameScene = [] {
        GameGloble::Ins().nowsceneName = ScenceName::game;
        Object::create("EventSystem")->add<EventSystem>();
    };
    // The builders must be in place before the load, which needs them to fill the scene.
    Scene::get().setBuilders({mainScene, gameScene});
    Scene::get().load(SCENE_TYPE_MAIN);
}

}  // namespace

void require(bool holds, const std::string& property) {
    if (holds) return;
    std::fprintf(stderr, "\n==fuzz== a property does not hold: %s\n", property.c_str());
    std::abort();
}

std::string replaceAll(std::string text, std::string_view mark, std::string_view by) {
    // The search goes on after the inserted text, so a replacement that holds the mark is not
    // replaced again: "a" by "aa" turns "aba" into "aabaa" and ends.
    for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + by.size())) {
        text.replace(at, mark.size(), by);
    }
    return text;
}

std::vector<std::string> linesHolding(const std::vector<std::string>& log, std::string_view secret,
                                      const std::vector<std::string>& allowed) {
    std::vector<std::string> found;
    for (const std::string& line : log) {
        // An allowed line must match whole; one that merely contains an allowed text is still
        // reported.
        if (line.find(secret) != line.npos && std::ranges::count(allowed, line) == 0) found.push_back(line);
    }
    return found;
}

void Run::write(const std::string& name, std::string_view content) {
    std::ofstream(m_data / name, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
}

void Run::launch(Start start, bool servers) {
    const auto begin = [this, start, servers] {
        if (servers) {
            GlobalCfg& cfg = GlobalCfg::getInstance();
            // Names under .invalid are reserved and never resolve, so a request that slipped past
            // the responder would reach no real server.
            cfg.NOR_SERVER_BASE_URL = "https://api.fuzz.invalid/api/lumo/";
            cfg.PLT_SERVER_BASE_URL = "https://platform.fuzz.invalid/";
        }
        start == Start::App ? startApp() : startCore();
        if (!servers) return;
        // `answer` is looked up at each request, so a target may replace it between steps without
        // launching again. The request is recorded first, so it counts whatever the answer.
        Engine::get().services().http.setResponder([this](const HttpRequest& request) {
            requests.push_back(request);
            return std::optional(answer(request));
        });
    };
    m_play.emplace(HarnessOptions{.platform = {.dataDirectory = m_data.path()}, .start = begin});
    m_play->wait(0.1f);
}

std::optional<std::string> Run::saved() {
    return play().platform().storage().read(DataManager::kFileName);
}

bool Run::windowOpen(std::string_view name) {
    return std::ranges::count(play().app().windows, name) > 0;
}

}  // namespace lumo::fuzz
