/*
 * Swaps one base button for two choice buttons and back, with a skeleton clip bridging each
 * change. A tap on the base starts the split and a timer that merges the pieces again. A tap on
 * either piece restarts that timer, and all of them share one timer id.
 */
#include "book/kit/SplitRetBtn.h"

#include "core/app/TimerMgr.h"
#include "core/ui/ResMgr.h"
#include "core/ui/UITools.h"

namespace lumo {
namespace {

constexpr char LAYOUT_PATH[] = "Prefab/page/comm/splitBtn";
constexpr char SPLIT_ANIM_NAME[] = "f_direction";
constexpr char MERGE_ANIM_NAME[] = "r_direction";
constexpr float MERGE_TIME = 5;

}  // namespace

void SplitRetBtn::init(ObjectRef parent, const Style& style, Action onBtnLeftClick, Action onBtnRightClick) {
    baseInit(ResMgr::load(LAYOUT_PATH, parent));
    m_obj->localPosition = style.position;
    m_sa.initFlash(find("animCont"), style.animPath);

    m_btnBase = find("btnBase");
    UITools::setImage(m_btnBase, style.btnBaseImgPath);
    UITools::TriggerAddAction(m_btnBase, [this] { split(); });
    m_btnLeft = initPiece("btnLeft", style.btnLeftImgPath, style.leftBtnDisX, std::move(onBtnLeftClick));
    m_btnRight = initPiece("btnRight", style.btnRightImgPath, style.rightBtnDisX, std::move(onBtnRightClick));
    showPieces(false);
}

void SplitRetBtn::enableInput(bool enabled) {
    for (const ObjectRef& button : {m_btnBase, m_btnLeft, m_btnRight}) UITools::enableInput(button, enabled);
}

ObjectRef SplitRetBtn::initPiece(std::string_view name, const std::string& imgPath, float x, Action onClick) {
    const ObjectRef piece = find(name);
    UITools::setImage(piece, imgPath);
    piece->localPosition.x = x;
    // The countdown restarts before the page's action runs. `onClick` is called unchecked, so
    // `init` needs two callable actions.
    UITools::TriggerAddAction(piece, [this, onClick = std::move(onClick)] {
        restartMergeTimer();
        onClick();
    });
    return piece;
}

void SplitRetBtn::split() {
    m_btnBase->setActive(false);
    // The pieces appear only when the clip has ended. The timer below starts along with the clip,
    // so the five seconds include the clip's length.
    m_sa.play(SPLIT_ANIM_NAME, [this] { showPieces(true); });
    restartMergeTimer();
}

void SplitRetBtn::merge() {
    showPieces(false);
    // The last argument leaves input on during the merge, unlike the split. The base and both
    // pieces are hidden until the clip ends.
    m_sa.play(
        MERGE_ANIM_NAME, [this] { m_btnBase->setActive(true); }, false);
}

void SplitRetBtn::showPieces(bool shown) {
    m_btnLeft->setActive(shown);
    m_btnRight->setActive(shown);
}

void SplitRetBtn::restartMergeTimer() {
    TimerMgr& timers = TimerMgr::getInstance();
    // The earlier task has to go first, or its merge would still come at the old time, soon after
    // a fresh tap.
    timers.DeleteTimeTask(m_mergeTimerId);
    m_mergeTimerId = timers.AddTimerTask(
        this, [this] { merge(); }, MERGE_TIME);
}

}  // namespace lumo
