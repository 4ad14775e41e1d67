/*
 * Defines three pages of a topic and joins them with a fourth, FYFG2Q, into the list that fyfPages
 * returns. Each page supplies a config, while its base class runs the page. The two pages with a
 * playGuide of their own also start it after the title and end it on an event, and their overrides
 * call the base first so that its handling still happens.
 */
#include "topics/fyf/FYFPages.h"

#include "book/home/FixedPages.h"
#include "book/kit/GICardPage.h"
#include "book/kit/TopicIntro.h"
#include "core/guide/TipsManager.h"
#include "topics/fyf/FYFG1QTemplete.h"
#include "topics/fyf/FYFG2ITemplete.h"
#include "topics/fyf/FYFG2Q.h"

namespace lumo {
namespace {

// Passed to topicPages as a template argument, so it has to stay a compile-time constant.
constexpr TopicIntro kIntro{.family = "FYF", .loadingClip = "animation"};

/// Mouth, gullet, stomach, small and large intestine, beside a boy who shows where each lies.
class FYFG1I : public GICardPage {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_FYF02; }

    const GICPCfgModel& getCfgModel() const override {
        // The lambda runs at the first call only; the static object then lives on, so the returned
        // reference stays valid for callers that keep it.
        static const GICPCfgModel cfg = [] {
            constexpr PagePaths at{"FYF", "G1I"};
            GICPCfgModel model{at.cfg("我们的消化系统")};
            for (int no = 1; no <= 5; ++no) {
                const std::string card = "card" + std::to_string(no);
                // The name serves twice, in the animation path and as the card's second field, so
                // for no = 3 both use "card3".
                model.cards.push_back({at.anim(card), card, "appear_idle"});
            }
            model.sceneAnimPath = at.anim("boy");
            model.sceneAnimIdleName = "appear_idle";
            model.sceneAnimInactiveIdleName = "before_appear_idle";
            model.sceneAnimActiveName = "appear";
            return model;
        }();
        return cfg;
    }
};

/// Five bodies to complete: the child drags the missing organs into their places.
class FYFG1Q : public FYFG1QTemplete {
    static constexpr char BASE_ANIM_PATH[] = "anim/game/FYF/G1Q/";

    TipsEventType getGuideType() const override { return TipsEventType::GameLife_FYF03; }
    int getTopicGamePageIndex() const override { return kFirstQuiz; }

    const FYFG1QCfgModel& getCfgModel() const override {
        static const FYFG1QCfgModel cfg = [] {
            constexpr PagePaths at{"FYF", "G1Q"};
            FYFG1QCfgModel model{at.cfg("一起来把消化系统补充完整哦")};
            // One list per scene, in scene order: the third, {2, 4}, gives scene 3 two right
            // numbers. Adding a list adds a scene, which then needs a skeleton under its own
            // number.
            const std::vector<std::vector<int>> missing{{3}, {1}, {2, 4}, {1, 3, 5}, {3, 4, 5}};
            for (int no = 1; const std::vector<int>& rightNos : missing) {
                const std::string scene = "scene" + std::to_string(no++);
                // Folder and file share the scene's name: scene 3 asks for
                // "scene3/scene3_SkeletonData" below BASE_ANIM_PATH.
                model.scenes.push_back(
                    {rightNos, baked(AssetKind::Skeleton, BASE_ANIM_PATH + scene + "/" + scene + "_SkeletonData")});
            }
            return model;
        }();
        return cfg;
    }

    void onTitleComplete() override {
        FYFG1QTemplete::onTitleComplete();
        playGuide(1);
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        FYFG1QTemplete::onEvent(eId, objs);
        if (eId == EUIEvent::FYFG1Q_ON_BTN_OK_CLICK) finishGuide();
        // If this event comes when the guide is already finished, playGuide returns at once.
        if (eId == EUIEvent::FYFG1Q_ON_FIX_COMP) playGuide(2);
    }

    // The first scene's stomach is missing: first it is dragged into its place, then OK is tapped.
    void playGuide(int step) override {
        if (isFinsiGuide()) return;
        FYFG1QTemplete::playGuide(step);
        if (step == 1) {
            // The scene is switched off as a whole before one option is switched on, which leaves
            // the guided drag open to the child. In the other order the option would be caught by
            // the switch-off.
            scene(1).enableInput(false);
            // Read from the config, where it is 3 now, so the guide follows a change of the first
            // list. That list must not be empty, as front() needs an element.
            scene(1).enableOption(getCfgModel().scenes.front().rightNos.front(), true);
            slideBetween("guideStep1Start", "guideStep1End");
        } else if (step == 2) {
            // The same order as in step 1, this time leaving the OK button open.
            scene(1).enableInput(false);
            scene(1).enableBtnOk(true);
            pointAt("guideStep2");
        }
    }
};

/// Chewing well, running after a meal, sweets, vegetables and washing hands.
class FYFG2I : public FYFG2ITemplete {
    static constexpr char ANIM_BASE_PATH[] = "anim/game/FYF/G2I/";

    TipsEventType getGuideType() const override { return TipsEventType::GameLife_FYF04; }

    const FYFG2ICfgModel& getCfgModel() const override {
        static const FYFG2ICfgModel cfg = [] {
            constexpr PagePaths at{"FYF", "G2I"};
            FYFG2ICfgModel model{at.cfg("影响消化系统的行为")};
            // Completes two short paths to a scene: "scene1/scene1" gets ANIM_BASE_PATH in front
            // and "_SkeletonData" behind. The first is the small picture, the second the
            // full-screen one.
            const auto scene = [](std::string picture, std::string fullScreen) {
                return FYFG2ICfgModel::Scene{baked(AssetKind::Skeleton, ANIM_BASE_PATH + picture + "_SkeletonData"),
                                             baked(AssetKind::Skeleton, ANIM_BASE_PATH + fullScreen + "_SkeletonData")};
            };
            model.sceneList = {
                scene("scene1/scene1", "scene1-full screen/active_scene_1"),
                scene("scene2/scene_2", "scene2-full screen/scene2-full screen"),
                scene("scene3/scene_3", "scene3-full screen/active_scene_3"),
                scene("scene4/scene_4", "scene4-full screen/active_scene_3"),
                scene("scene5/scene_5", "scene5-full screen/active_scene_5"),
            };
            model.animClampPath = at.anim("clamp/clamp");
            return model;
        }();
        return cfg;
    }

    void onTitleComplete() override {
        FYFG2ITemplete::onTitleComplete();
        playGuide(1);
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        FYFG2ITemplete::onEvent(eId, objs);
        if (eId == EUIEvent::FYFG2IT_ON_CLICK_CONTETN) finishGuide();
    }

    // One step: tap the first picture.
    void playGuide(int step) override {
        // Only the step right after m_curGuideIndex passes: at 0, step 1 goes on and step 2 is
        // dropped.
        if (isFinsiGuide() || step != m_curGuideIndex + 1) return;
        TipsManager::ins->TipsSetActive(true);
        FYFG2ITemplete::playGuide(step);
        if (step != 1) return;
        // Input goes off for the whole page first, then comes back for picture 1 alone, so the tap
        // that ends the guide is the one it points at.
        enableInput(false, true);
        enableInputScene(1, true);
        pointAt("guideStep1");
    }
};

}  // namespace

TopicPages fyfPages() {
    // The page types are template arguments, so a further page of this topic has to be named here
    // to be part of the list.
    return topicPages<kIntro, FYFG1I, FYFG1Q, FYFG2I, FYFG2Q>();
}

}  // namespace lumo
