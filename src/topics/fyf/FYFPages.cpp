#include "topics/fyf/FYFPages.h"

#include "book/home/FixedPages.h"
#include "book/kit/GICardPage.h"
#include "book/kit/GameChoosePage.h"
#include "book/kit/GameLoadingPage.h"

namespace lumo {
namespace {

class FYFLoadingPage : public GameLoadingPage {
    static constexpr char ANIM_PATH[] = "anim/game/FYF/loading/loading_SkeletonData";
    static constexpr char ANIM_NAME[] = "animation";

    void onInit(ObjectRef root) override {
        GameLoadingPage::onInit(root);
        setAnim(ANIM_PATH, ANIM_NAME);
    }
};

class FYFGameChoosePage : public GameChoosePage {
    static constexpr char BG_PATH[] = "image/game/FYF/gameChoose/bg";
    static constexpr char G1_PATH[] = "image/game/FYF/gameChoose/g1";
    static constexpr char G2_PATH[] = "image/game/FYF/gameChoose/g2";

    void onInit(ObjectRef root) override {
        GameChoosePage::onInit(root);
        setBg(BG_PATH);
        setG1AndG2(G1_PATH, G2_PATH);
    }
};

/// Mouth, gullet, stomach, small and large intestine, beside a boy who shows where each lies.
class FYFG1I : public GICardPage {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_FYF02; }

    const GICPCfgModel& getCfgModel() const override {
        static const GICPCfgModel cfg = [] {
            constexpr PagePaths at{"FYF", "G1I"};
            GICPCfgModel model{at.cfg("我们的消化系统")};
            for (int no = 1; no <= 5; ++no) {
                const std::string card = "card" + std::to_string(no);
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

}  // namespace

TopicPages fyfPages() {
    return topicPages<FYFLoadingPage, FYFGameChoosePage, FYFG1I, BlankPage, BlankPage, BlankPage>();
}

}  // namespace lumo
