/*
 * Joins the shared core to the two kinds of book, then asks for the first scene. The topics' pages
 * go into the main book's page table, and the hooks receive lambdas through which core code
 * reaches either book. Each lambda looks up its manager only when it is called, so no book is
 * built during the wiring.
 */
#include "app/App.h"

#include "book/BookMgr.h"
#include "book/BookPage.h"
#include "core/app/AppHooks.h"
#include "core/app/GameApp.h"
#include "core/app/GameMgr.h"
#include "engine/scene/Scene.h"
#include "picturebook/GameBookManager.h"
#include "topics/af/AFPages.h"
#include "topics/bsg/BSGPages.h"
#include "topics/ca/CAPages.h"
#include "topics/eb/EBPages.h"
#include "topics/fyf/FYFPages.h"
#include "topics/se/SEPages.h"
#include "topics/um/UMPages.h"

namespace lumo {
namespace {

void buildMainScene() {
    Object::create("EventSystem")->add<EventSystem>();
    Object::create("GameApp")->add<GameLaunch>();
}

/// A topic joins the book with one line here.
void addTopics(BookBindinger& table) {
    // A topic's place follows from its level and not from the order of these lines: LifeCA's six
    // pages begin at page 8.
    table.addTopic(LifeCA, caPages());
    table.addTopic(LifeEB, ebPages());
    table.addTopic(LifeAF, afPages());
    table.addTopic(LifeBSG, bsgPages());
    table.addTopic(LifeFYF, fyfPages());
    table.addTopic(LifeUM, umPages());
    table.addTopic(LifeSE, sePages());
}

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

/// A picture book needs no line here: the game scene finds its layout by its level.
void wirePictureBooks() {
    AppHooks& hooks = AppHooks::getInstance();
    hooks.currentPage = []() -> Ref<Component> {
        // Without a picture book `ins` is null, and the hook answers null.
        return GameBookManager::ins ? GameBookManager::ins->page_now->component<BookPage>() : nullptr;
    };
    hooks.setGameUIVisible = [](bool visible) { GameBookManager::ins->setGameUIVisible(visible); };
}

}  // namespace

void startApp() {
    // The table and the hooks are filled before the load, so that whatever the scene builds finds
    // them ready.
    wireMainBook();
    wirePictureBooks();
    Scene::get().setBuilders({buildMainScene, GameBookManager::buildScene});
    Scene::get().load(SCENE_TYPE_MAIN);
}

}  // namespace lumo
