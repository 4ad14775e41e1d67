#include "app/App.h"

#include "book/BookMgr.h"
#include "core/app/AppHooks.h"
#include "core/app/GameApp.h"
#include "core/app/GameGloble.h"
#include "core/app/GameMgr.h"
#include "engine/scene/Scene.h"

namespace lumo {
namespace {

void buildMainScene() {
    Object::create("EventSystem")->add<EventSystem>();
    Object::create("GameApp")->add<GameLaunch>();
}

void buildGameScene() {
    BookMgr::getInstance().setActive(false);
    GameGloble::Ins().nowsceneName = ScenceName::game;
    Object::create("EventSystem")->add<EventSystem>();
}

/// A topic joins the book with one line here: `table.addTopic(LifeAF, topicPages<AFLoadingPage, ...>());`
void addTopics([[maybe_unused]] BookBindinger& table) {}

void wireMainBook() {
    addTopics(BookBindinger::getInstance());
    AppHooks& hooks = AppHooks::getInstance();
    hooks.startBook = [](ObjectRef gameLayer) { BookMgr::getInstance().init(gameLayer); };
    hooks.showLevelMenu = [] {
        BookMgr::getInstance().showPageFlash(PageNo::kGameSelect);
        BookMgr::getInstance().setActive(true);
    };
    hooks.pageView = BookBindinger::getPageView;
}

}  // namespace

void startApp() {
    wireMainBook();
    Scene::get().setBuilders({buildMainScene, buildGameScene});
    Scene::get().load(SCENE_TYPE_MAIN);
}

}  // namespace lumo
