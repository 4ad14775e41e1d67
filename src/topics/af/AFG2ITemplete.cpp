/*
 * Builds one numbered scene for each config entry, hands the page's events to them, and calls
 * playYeYi once the icon of each board has finished lighting up; the guide is a looped clip that
 * lifting a board hides.
 */
#include "topics/af/AFG2ITemplete.h"

#include <algorithm>

#include "engine/base/Ranges.h"

namespace lumo {

void AFG2ITemplete::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    for (int no = 1; const AFG2ICfgModel::Scene& scene : getCfgModel().scenes) {
        // The callbacks set up here point into the scene, so the container must not move it as it
        // grows.
        m_scenes.emplace_back().init(find("scene" + std::to_string(no)), m_uiLayer, no, scene);
        ++no;
    }
    m_saGuide.initFlash(find("guideStep1"), getCfgModel().guideAnimPath);
}

void AFG2ITemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    using enum EUIEvent;
    // Relies on the enum order: the scenes' events lie between these two.
    if (eId < AFG2IT_ON_CARD_OPEN || eId > AFG2IT_ON_BEGIN_DRAG_CARD) return;
    if (eId == AFG2IT_ON_BEGIN_DRAG_CARD) {
        finishGuide();
        m_saGuide.setActive(false);
    }
    for (AFG2IScene& scene : m_scenes) scene.onEvent(eId, objs);
    if (eId == AFG2IT_ON_ICON_ACTIVE_COMPLETE && ranges::all_of(m_scenes, &AFG2IScene::isFinish)) playYeYi();
}

void AFG2ITemplete::enableInput(bool enabled, bool /*includeTS*/) {
    for (AFG2IScene& scene : m_scenes) scene.enableInput(enabled);
}

void AFG2ITemplete::onTitleComplete() {
    GameInfoPage::onTitleComplete();
    playGuide(1);
}

void AFG2ITemplete::playGuide(int step) {
    if (!enterGuideStep(step)) return;
    m_scenes.front().enableInput(true);
    m_saGuide.getObj()->setAsLastSibling();
    m_saGuide.playLoop();
}

}  // namespace lumo
