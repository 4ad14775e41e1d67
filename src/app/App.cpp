#include "app/App.h"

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
    GameGloble::Ins().nowsceneName = ScenceName::game;
    Object::create("EventSystem")->add<EventSystem>();
}

}  // namespace

void startApp() {
    Scene::get().setBuilders({buildMainScene, buildGameScene});
    Scene::get().load(SCENE_TYPE_MAIN);
}

}  // namespace lumo
