/*
 * Builds the application root, then drives it frame by frame. At start the layers come first, then
 * the services, then the saved volumes and the camera, and the book opens last. Each frame updates
 * the windows and timers, fits the camera again and sweeps the input locks. A lock lives in
 * `m_curHandles` under its handle's id until it is released or its owner or scene goes.
 */
#include "core/app/GameApp.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "core/app/AppHooks.h"
#include "core/app/Const.h"
#include "core/app/GameGloble.h"
#include "core/app/GameMgr.h"
#include "core/app/TimerMgr.h"
#include "core/data/DataManager.h"
#include "core/guide/TipsManager.h"
#include "core/net/BundledReplies.h"
#include "core/net/HttpNor.h"
#include "core/net/HttpPlt.h"
#include "core/sound/BGMContreller.h"
#include "core/sound/MainSoundController.h"
#include "core/ui/ResMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Camera.h"

namespace lumo {

void GameApp::onStart() {
    initNodes();
    addServices();
    // Must follow `addServices`: the first use of `DataManager` hands a saved token to `HttpPlt`,
    // and the volumes go to `BGMContreller`.
    DataManager::Ins().applyVolumes();
    ScreenAdp::adp();
    AppHooks::getInstance().startBook(m_gameLayer);
}

void GameApp::initNodes() {
    m_wndLayer = Object::create("wndLayer", object());
    m_wndLayer->add<Canvas>()->layer = "wnd";
    m_globalAnimLayer = Object::create("globalAnimLayer", object());
    m_globalAnimLayer->add<SortingGroup>()->layer = "globalAnim";
    m_gameLayer = Object::create("gameLayer", object());
}

void GameApp::addServices() {
    const ObjectRef root = object();
    useBundledRepliesWithoutHosts();
    // `onSwitchScene` may already have put one here, as `GameLaunch` calls it right after adding
    // this component.
    root->getOrAdd<TipsManager>();
    root->add<HttpNor>();
    root->add<HttpPlt>();
    root->add<SoundManager>();
    root->add<MainSoundController>();
    root->add<BGMContreller>();
    root->add<GameMgr>();
    ResMgr::load("Prefab/comm/publicSounds", root);
}

void GameApp::onUpdate() {
    UIMgr::getInstance().update();
    TimerMgr::getInstance().Update();
    ScreenAdp::adp();
    checkInput();
}

void GameApp::onSwitchScene() {
    GameGloble::Ins().nowsceneName = ScenceName::main;
    if (const auto old = object()->component<TipsManager>()) old->destroy();
    object()->add<TipsManager>();
}

InputHandle GameApp::disableInput(Owner owner) {
    enableInput(false);
    m_curHandles[++m_inputHandleNId] = {owner, EventSystem::current()};
    return {m_inputHandleNId};
}

void GameApp::enableInput(InputHandle handle) {
    if (!handle) return;
    m_curHandles.erase(handle.id);
    const auto locksThisScene = [](const auto& entry) { return entry.second.system == EventSystem::current(); };
    // With locks 1 and 2 held in the main scene, releasing 1 leaves input off and releasing 2
    // restores it.
    if (GameGloble::Ins().inGameScene() || ranges::none_of(m_curHandles, locksThisScene)) enableInput(true);
}

void GameApp::enableInput(bool enabled) {
    if (const Ref<EventSystem> system = EventSystem::current()) system->setEnabled(enabled);
}

void GameApp::checkInput() {
    std::erase_if(m_curHandles, [](const auto& entry) { return !entry.second.system; });
    std::vector<InputHandle> orphans;
    for (const auto& [id, lock] : m_curHandles) {
        if (!lock.owner) orphans.push_back({id});
    }
    // Released after the loop, because `enableInput` erases from the map being walked.
    for (InputHandle orphan : orphans) enableInput(orphan);
}

void GameLaunch::onStart() {
    // On a later visit the new GameApp finds the first one, and takes this object with it.
    object()->add<GameApp>();
    destroy();
    // Asks for the singleton, since on a later visit the component just added is the surplus copy.
    GameApp::getInstance()->onSwitchScene();
}

void ScreenAdp::adp() {
    constexpr float kDesignAspect = Const::DES_SCREEN_WIDTH / Const::DES_SCREEN_HEIGHT;
    const Vec2 screen = Camera::screenSize();
    Camera& camera = Camera::main();
    // The design's aspect is 0.75. A 1080 by 1920 screen has 0.5625, so the size grows by 4/3 to
    // about 13.67 and the page's full width still fits; a wider screen keeps 10.25.
    camera.orthographicSize = Const::DES_CAMERA_SIZE * std::max(1.f, kDesignAspect / (screen.x / screen.y));
    camera.fieldOfView = glm::degrees(2 * std::atan(camera.orthographicSize / Camera::kDistance));
}

}  // namespace lumo
