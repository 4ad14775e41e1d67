/*
 * Assembles the topic's pages from one intro and four page types, and defines the last of them, a
 * quiz that consists of configuration alone.
 */
#include "topics/ca/CAPages.h"

#include "book/kit/GameOptionPage.h"
#include "book/kit/Kit.h"
#include "book/kit/TopicIntro.h"
#include "topics/ca/CAG1I.h"
#include "topics/ca/CAG1Q.h"
#include "topics/ca/CAG2I.h"

namespace lumo {
namespace {

constexpr TopicIntro kIntro{
    .family = "CA", .chooseBg = "gameChooseBg", .loadingClip = "daiji", .loading = "01-daxiang"};

/// Five newborns, and what each of them is fed.
class CAG2Q : public GameOptionPage {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_CA05; }
    int getTopicGamePageIndex() const override { return kSecondQuiz; }

    const GOPCfgModel& getCfgModel() const override {
        constexpr PagePaths at{"CA", "G2Q"};
        // These three strings must stand before `cfg`, whose rows are built from them at the first
        // call. Later calls return the same object.
        static const std::string liveBorn = at.audio("给胎生宝宝喂食什么呢");
        static const std::string hatched = at.audio("给卵生宝宝喂食什么呢");
        static const std::string water = at.audio("36、CA_通用水中环境音效");
        static const GOPCfgModel cfg{
            at.cfg("给刚出生的动物宝宝选择合适的食物"),
            {
                {liveBorn, 1, at.anim("G2q_01_bianfu/G3I-bianfu"), at.audio("苔藓：20、夜晚城市嘈杂的声音LOOP")},
                {hatched, 0, at.anim("G2q_02_weiniao/07-weiniao"), Kit::kBrookLoop},
                {liveBorn, 1, at.anim("G2q_03_yang/08-yang"), "audio/game/CA/G2I/24、CA_通用乡村河流环境声音"},
                {liveBorn, 1, at.anim("G2q_04_jingyu/09-jingyu"), water},
                {hatched, 0, at.anim("G2q_05_yu/10-yu"), water},
            },
        };
        return cfg;
    }
};

}  // namespace

TopicPages caPages() {
    return topicPages<kIntro, CAG1I, CAG1Q, CAG2I, CAG2Q>();
}

}  // namespace lumo
