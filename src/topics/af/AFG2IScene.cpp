#include "topics/af/AFG2IScene.h"

#include <cmath>

#include "book/Page.h"
#include "book/kit/DragComp.h"
#include "book/kit/Kit.h"

namespace lumo {
namespace {

using enum EUIEvent;

constexpr float ROTATE_CLOSE = 0;
constexpr float ROTATE_OPEN = 110;
constexpr float AUTO_CO_TIME = 0.5f;
/// A board that is let go between these angles opens.
constexpr float kOpensFrom = 30;
constexpr float kOpensUpTo = 200;

constexpr char SOUND_OPEN_PATH[] = "audio/game/AF/G2I/1、牌子从静止到移动";
constexpr char SOUND_CLOSE_PATH[] = "audio/game/AF/G2I/2、牌子合上";
constexpr char ACTIVE_SOUND_PATH[] = "audio/game/AF/G2I/3、通用完成后叶子图标发亮";

/// The same direction as `degrees`, within half a turn of `centre`.
float nearest(float degrees, float centre) {
    return centre + std::remainder(degrees - centre, 360.f);
}

}  // namespace

void AFG2ISceneCardIcon::init(ObjectRef obj, const std::string& animPath, Action onPlayComplete) {
    baseInit(obj);
    m_onPlayComplete = std::move(onPlayComplete);
    m_sa.initFlash(obj, animPath);
    setState(STATE_INACTIVE);
}

void AFG2ISceneCardIcon::setState(STATE state) {
    if (state == STATE_ACTIVE) {
        Kit::playThenLoop(m_sa, "active", "active_idle", m_onPlayComplete);
    } else {
        m_sa.playLoop("inactive_idle");
    }
}

void AFG2ISceneCard::init(ObjectRef obj, ObjectRef uiLayer, int sceneNo, const std::string& iconAnimPath) {
    baseInit(obj);
    m_objParent = obj->parent();
    m_uiLayer = uiLayer;
    m_sceneNo = sceneNo;
    m_rc = obj->getOrAdd<RotateComp>();
    m_rc->init([this](const PointerEvent&) { onBeginDrag(); }, {}, [this](const PointerEvent&) { onEndDrag(); });
    m_icon.init(find("icon"), iconAnimPath,
                [sceneNo] { PageEventMgr::sendEvent(AFG2IT_ON_ICON_ACTIVE_COMPLETE, {sceneNo}); });
}

void AFG2ISceneCard::enableInput(bool enabled) {
    m_rc->enableInput(enabled);
}

void AFG2ISceneCard::onBeginDrag() {
    m_turn.kill();  // It may be caught while it swings.
    m_caught = std::exchange(m_falling, false);
    Kit::playSound(SOUND_OPEN_PATH);
    PageEventMgr::sendEvent(AFG2IT_ON_BEGIN_DRAG_CARD, {m_sceneNo});
    m_obj->setParent(m_uiLayer);
}

// A board caught as it fell shut after its fish has been shown falls on and counts, wherever it is let go: opened again
// there, it would replay the whole clip with input off. Once shut, it can be opened to watch the fish again.
void AFG2ISceneCard::onEndDrag() {
    const float angle = nearest(m_obj->rotation, 180);
    if (std::exchange(m_caught, false)) {
        toClose(true);
    } else if (angle >= kOpensFrom && angle <= kOpensUpTo) {
        toOpen();
    } else {
        toClose(false);
    }
}

// Every opening is reported, also that of a board caught as it fell shut, which would otherwise stay open for good.
void AFG2ISceneCard::toOpen() {
    turnTo(ROTATE_OPEN, [this] { PageEventMgr::sendEvent(AFG2IT_ON_CARD_OPEN, {m_sceneNo}); });
}

void AFG2ISceneCard::toClose(bool contentComplete) {
    m_falling = contentComplete;
    turnTo(ROTATE_CLOSE, [this, contentComplete] {
        m_falling = false;
        m_obj->setParent(m_objParent);
        Kit::playSound(SOUND_CLOSE_PATH);
        PageEventMgr::sendEvent(AFG2IT_ON_CARD_CLOSE, {m_sceneNo, contentComplete ? 1 : 0});
    });
}

void AFG2ISceneCard::turnTo(float degrees, Action then) {
    m_turn.kill();
    m_obj->rotation = nearest(m_obj->rotation, degrees);
    m_turn = Tween::rotate(m_obj, degrees, AUTO_CO_TIME).onComplete(this, std::move(then));
}

void AFG2IScene::init(ObjectRef obj, ObjectRef uiLayer, int sceneNo, const AFG2ICfgModel::Scene& cfg) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_card.init(find("card"), uiLayer, sceneNo, cfg.iconAnimPath);
    m_content.init(find("content"), cfg.contentAnimPath,
                   [sceneNo] { PageEventMgr::sendEvent(AFG2IT_ON_CONTENT_ACITVE_COMPLETE, {sceneNo}); });
}

void AFG2IScene::onEvent(EUIEvent eId, const EventArgs& objs) {
    if (objs.getInt(0) != m_sceneNo) return;
    switch (eId) {
        case AFG2IT_ON_BEGIN_DRAG_CARD: m_content.setState(AFG2ISceneContent::STATE_INACTIVE); break;
        case AFG2IT_ON_CARD_OPEN: showContent(); break;
        case AFG2IT_ON_CONTENT_ACITVE_COMPLETE:
            m_contentSeen = true;
            m_obj->setSiblingIndex(0);
            m_card.toClose(true);
            break;
        case AFG2IT_ON_CARD_CLOSE: onCardClose(objs.getInt(1) == 1); break;
        case AFG2IT_ON_ICON_ACTIVE_COMPLETE: m_finish = true; break;
        default: break;
    }
}

void AFG2IScene::showContent() {
    m_obj->setAsLastSibling();  // Its window grows over the whole page while the clip plays.
    m_content.setState(AFG2ISceneContent::STATE_ACTIVE);
}

// A fish watched to its end counts however its board then shuts: the child may catch it as it falls and let it go.
void AFG2IScene::onCardClose(bool contentComplete) {
    if (!(contentComplete || m_contentSeen) || m_iconLit) return;
    m_iconLit = true;
    Kit::playSound(ACTIVE_SOUND_PATH);
    m_card.lightIcon();
}

}  // namespace lumo
