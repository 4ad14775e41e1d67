/*
 * Starts the window, rest and `PtgMgr` managers on the root, and carries out the change between
 * the main book and a picture book. A switch asks for the scene, then sets the music and, for the
 * main book, the menu and the root's binding.
 */
#include "core/app/GameMgr.h"

#include "core/app/AppHooks.h"
#include "core/app/GameApp.h"
#include "core/app/GameGloble.h"
#include "core/data/FatigueMgr.h"
#include "core/net/PtgMgr.h"
#include "core/sound/SoundManager.h"
#include "core/window/AlertWndMgr.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"

namespace lumo {

void GameMgr::onStart() {
    AlertWndMgr::getInstance().init();
    object()->add<FatigueMgr>();
    object()->add<PtgMgr>();
}

void GameMgr::switchScene(SCENE_TYPE scene) {
    Scene::get().load(scene);
    // Compares with the scene being left, so it must run before `m_sceneType` is overwritten.
    if (scene == SCENE_TYPE_MAIN && m_sceneType == SCENE_TYPE_GAME) SoundManager::Ins->StopAll();
    m_sceneType = scene;
    if (scene == SCENE_TYPE_MAIN) {
        GameGloble::Ins().bgmName = BGMType::FrontPage;
        AppHooks::getInstance().showLevelMenu();
        GameApp::getInstance()->onSwitchScene();
    } else {
        GameGloble::Ins().bgmName = BGMType::GamePage;
    }
    // A switch also ends a delay begun by `showRestWndAfter`.
    FatigueMgr::getInstance()->resetShowRest();
}

void GameMgr::setCameraOrthographic(bool orthographic) {
    Camera::main().orthographic = orthographic;
}

}  // namespace lumo
