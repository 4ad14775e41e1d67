#include "topics/eb/EBPages.h"

#include "book/home/FixedPages.h"
#include "book/kit/GICardPage.h"
#include "book/kit/GameChoosePage.h"
#include "book/kit/GameLoadingPage.h"

namespace lumo {
namespace {

constexpr char kWoodsLoop[] = "audio/game/EB/G1Q/森林背景音效_鸟鸣声";

class EBLoadingPage : public GameLoadingPage {
    void onInit(ObjectRef root) override {
        GameLoadingPage::onInit(root);
        setAnim("anim/game/EB/loading/loading_SkeletonData", "loading");
    }
};

class EBGameChoosePage : public GameChoosePage {
    void onInit(ObjectRef root) override {
        GameChoosePage::onInit(root);
        setBg("image/game/EB/gameChoose/bg");
        setG1AndG2("image/game/EB/gameChoose/g1", "image/game/EB/gameChoose/g2");
    }
};

/// The beak, feathers, legs and wings of a bird.
class EBG1I : public GICardPage {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_EB02; }

    const GICPCfgModel& getCfgModel() const override {
        constexpr PagePaths at{"EB", "G1I"};
        static const GICPCfgModel cfg = [&] {
            GICPCfgModel model{at.cfg("鸟类的身体特征")};
            model.cards = {
                {at.anim("1/G1i4fk"), "card1", "mouth"},
                {at.anim("2/G1i4fk2"), "card2", "feather"},
                {at.anim("3/G1i4fk3"), "card3", "legs"},
                {at.anim("4/G1i4fk4"), "card4", "wing"},
            };
            model.sceneAnimPath = at.anim("sceneAnim/G1i_bird");
            model.sceneAnimIdleName = "standby";
            model.sceneEnvSoundPath = kWoodsLoop;
            return model;
        }();
        return cfg;
    }

    void onTitleComplete() override {
        GICardPage::onTitleComplete();
        playEnvBgMusic(getCfgModel().sceneEnvSoundPath);
    }
};

}  // namespace

TopicPages ebPages() {
    return topicPages<EBLoadingPage, EBGameChoosePage, EBG1I, BlankPage, BlankPage, BlankPage>();
}

}  // namespace lumo
