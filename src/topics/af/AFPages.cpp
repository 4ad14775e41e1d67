/*
 * Supplies the data for the topic's four pages, which afPages lists after the intro: a card page,
 * a quiz, the board page and a second quiz. A page class answers what its base asks for, such as a
 * guide type and a config, and leaves the flow to that base. Each config is a function-local
 * static, built at the first call of getCfgModel and then shared, so the references handed out
 * stay valid and nothing in it may depend on one page object.
 */
#include "topics/af/AFPages.h"

#include "book/kit/GICardPage.h"
#include "book/kit/GameOptionPage.h"
#include "book/kit/Kit.h"
#include "book/kit/TopicIntro.h"
#include "topics/af/AFG2ITemplete.h"

namespace lumo {
namespace {

constexpr char kWaterLoop[] = "audio/game/AF/G1I/鱼课程1、通用水中环境";
using Kit::kBrookLoop;

// Must stay constexpr, because afPages passes it as a template argument.
constexpr TopicIntro kIntro{.family = "AF", .chooseBg = "gameChooseBg"};

/// Gills, fins, water and scales.
class AFG1I : public GICardPage {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_AF02; }

    const GICPCfgModel& getCfgModel() const override {
        constexpr PagePaths at{"AF", "G1I"};
        // The lambda runs once and lets the model be filled field by field, while the static
        // itself stays const.
        static const GICPCfgModel cfg = [&] {
            GICPCfgModel model{at.cfg("鱼儿的特征")};
            model.cards = {
                {at.anim("AF-g1i-1-sai/sai"), "card1", "card1"},
                {at.anim("AF-g1i-1-qi/qi"), "card2", "card2"},
                {at.anim("AF-g1i-1-shui/shui"), "card3", "card3"},
                {at.anim("AF-g1i-1-lin/lin"), "card4", "card4"},
            };
            model.sceneAnimPath = at.anim("AF-g1i-yu/q1i_yu");
            model.sceneEnvSoundPath = kWaterLoop;
            return model;
        }();
        return cfg;
    }

    void onTitleComplete() override {
        // The base goes first, and the water sound starts only now, when the title is over.
        GICardPage::onTitleComplete();
        playEnvBgMusic(getCfgModel().sceneEnvSoundPath);
    }
};

/// What a fish breathes, feeds, protects itself and swims with, and what it needs.
class AFG1Q : public GameOptionPage {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_AF03; }
    int getTopicGamePageIndex() const override { return kFirstQuiz; }

    const GOPCfgModel& getCfgModel() const override {
        constexpr PagePaths at{"AF", "G1Q"};
        // The third question gives no fourth value, so that one is left at its default.
        static const GOPCfgModel cfg{
            at.cfg("帮助鱼儿做出合适的选择"),
            {
                {at.audio("鱼儿用什么呼吸呢"), 0, at.anim("1/g1q"), kWaterLoop},
                {at.audio("鱼儿用什么捕食呢？"), 1, at.anim("2/g1q"), kWaterLoop},
                {at.audio("鱼儿用什么保护身体呢？"), 0, at.anim("3/g1q")},
                {at.audio("鱼儿用什么游动呢？"), 1, at.anim("4/g1q"), kWaterLoop},
                {at.audio("鱼儿搁浅了，该怎么帮助它呢"), 0, at.anim("5/g1q"), kBrookLoop},
            },
        };
        return cfg;
    }
};

/// Sailfish, zebrafish, electric eel, pufferfish, fighting fish and whale shark.
class AFG2I : public AFG2ITemplete {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_AF04; }

    const AFG2ICfgModel& getCfgModel() const override {
        constexpr PagePaths at{"AF", "G2I"};
        // The values follow the order in AFG2ICfgModel: the base part, the scenes, then the guide
        // clip. Within a scene the icon's path comes before the content's. AFG2ITemplete::onInit
        // gives the entries numbers from 1, so the fourth, hetun, goes to the object named scene4,
        // and moving an entry puts its fish behind another board.
        static const AFG2ICfgModel cfg{
            at.cfg("各种各样的鱼"),
            {
                {at.anim("G2_i_qiyu_1/G2_i_qiyu_1"), at.anim("G2_i_qiyu_2/G2_i_qiyu_2.skel")},
                {at.anim("G2_i_banmayu_1/G2_i_banmayu_1"), at.anim("G2_i_banmayu_2/G2_i_banmayu_2.skel")},
                {at.anim("G2_i_dianman_1/G2_i_dianman_1"), at.anim("G2_i_dianman_2/G2_i_dianman_2.skel")},
                {at.anim("G2_i_hetun_1/G2_i_hetun_1"), at.anim("G2_i_hetun_2/G2_i_hetun_2.skel")},
                {at.anim("G2_i_douyu_1/G2_i_douyu_1"), at.anim("G2_i_douyu_2/G2_i_douyu_2.skel")},
                {at.anim("G2_i_Jingsha_1/G2_i_Jingsha_1"), at.anim("G2_i_jingsha_2/G2_i_jingsha_2.skel")},
            },
            at.anim("AF_G2i_yindao/AF_G2i_yindao"),
        };
        return cfg;
    }
};

/// Five stories about those fish.
class AFG2Q : public GameOptionPage {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_AF05; }
    int getTopicGamePageIndex() const override { return kSecondQuiz; }

    const GOPCfgModel& getCfgModel() const override {
        constexpr PagePaths at{"AF", "G2Q"};
        // The first question builds its fourth value with at.audio, while the others use
        // kWaterLoop or leave it out.
        static const GOPCfgModel cfg{
            at.cfg("为鱼儿们的故事补上合适的剧情吧"),
            {
                {at.audio("该怎么对待鲸鲨呢？"), 1, at.anim("G2_Q1_Jingsha/G2_Q1_Jingsha.skel"),
                 at.audio("海上背景音乐")},
                {at.audio("谁能加入鱼群呢？"), 0, at.anim("G2_Q2_Yuqun/G2_Q2_Yuqun.skel"), kWaterLoop},
                {at.audio("鱼缸里有两只斗鱼在打架怎么办？"), 1, at.anim("G2_Q3_Douyu/G2_Q3_Douyu.skel")},
                {at.audio("鱼儿受伤了 谁是凶手呢"), 0, at.anim("G2_Q4/G2_Q4.skel")},
                {at.audio("河豚肚子鼓鼓的漂在河面上该怎么办？"), 1, at.anim("G2_Q5_Hetun/G2_Q5_Hetun.skel"),
                 kWaterLoop},
            },
        };
        return cfg;
    }
};

}  // namespace

TopicPages afPages() {
    return topicPages<kIntro, AFG1I, AFG1Q, AFG2I, AFG2Q>();
}

}  // namespace lumo
