#include "book/kit/GameOptionPage.h"
#include "support/TopicTest.h"

namespace lumo {
namespace {

/// A second quiz on the fish's assets that the mascot counts, and that pauses after each round.
class MascotQuiz : public GameOptionPage {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_SE05; }
    int getTopicGamePageIndex() const override { return kSecondQuiz; }
    bool isShowTavoIt() const override { return true; }

    const GOPCfgModel& getCfgModel() const override {
        constexpr PagePaths at{"AF", "G1Q"};
        static const GOPCfgModel cfg{
            at.cfg("帮助鱼儿做出合适的选择"),
            std::vector(5, GOPCfgModel::GOPCfgScene{at.audio("鱼儿用什么呼吸呢"), 0, at.anim("1/g1q")})};
        return cfg;
    }

    void onPlayFeedbackComplete(bool /*right*/) override { playTavoItFeedback(m_curSceneIndex + 1); }
    void onTavoItFeedbackActiveComplete(int no) override {
        GameOptionPage::onTavoItFeedbackActiveComplete(no);
        goOnAfter(0.5);
    }
};

/// The last page of the last topic is such a quiz.
class QuizPageTest : public TopicTest {
protected:
    void SetUp() override {
        TopicPages pages;
        pages.fill(BookBindinger::getInstance().getPageType(21));
        pages.back() = makePage<MascotQuiz>;
        BookBindinger::getInstance().addTopic(LifeSE, pages);
        saved().SetAddTipsEventType(TipsEventType::GameLife_SE05);
    }
};

TEST_F(QuizPageTest, InputStaysLockedFromARightAnswerToTheNextQuestion) {
    play.page(PageNo::kLastGame);
    EXPECT_TRUE(answer(1, 1));
    EXPECT_TRUE(play.heard("tavo1"));
    EXPECT_TRUE(play.target(optionOf(2, 1)));
}

TEST_F(QuizPageTest, AStoneIsGivenOnceAndTheLastTopicLeadsToTheLevelMenu) {
    saved().AddTopicLevelOver(LifeSE, kFirstQuiz);
    play.page(PageNo::kLastGame);
    solveOptions({1, 1, 1, 1, 1});
    EXPECT_TRUE(play.heard("TavotVoice"));
    EXPECT_TRUE(play.heard("新石头"));

    replay();
    solveOptions({1, 1, 1, 1, 1});
    EXPECT_TRUE(play.heard("哇哦"));
    EXPECT_FALSE(play.heard("新石头"));
    goOn();
    waitForPage(PageNo::kGameSelect);
}

// What a page's record names through its paths, or checks after its paths have started it, is found under the page's
// layout, so that the book can make it ready before the page is built.
TEST_F(QuizPageTest, TheKeysThatARecordNamesAreFoundUnderItsLayout) {
    constexpr PagePaths at{"AF", "G1Q"};
    const BaseCfgModel cfg = at.cfg("帮助鱼儿做出合适的选择");
    const std::string clip = at.anim("1/g1q");
    const std::string shared = baked(AssetKind::Skeleton, "anim/game/comm/btnPlay/play_SkeletonData");
    EXPECT_THAT(keysNamedFor(cfg.layoutPath), testing::IsSupersetOf({clip, cfg.imgTitleTxtPath, shared}));
    EXPECT_THAT(keysNamedFor(cfg.layoutPath), testing::Not(testing::Contains(cfg.soundTitlePath)));
    EXPECT_THAT(keysNamedFor("Prefab/page/game/AF/AFG1I"), testing::Not(testing::Contains(clip)));

    const BaseCfgModel next = PagePaths{"AF", "G1I"}.cfg("鱼儿的特征");
    const std::string later = baked(AssetKind::Skeleton, "anim/game/comm/i_icon/i_icon_SkeletonData");
    EXPECT_THAT(keysNamedFor(next.layoutPath), testing::Contains(later));
    EXPECT_THAT(keysNamedFor(cfg.layoutPath), testing::Not(testing::Contains(later)));
}

}  // namespace
}  // namespace lumo
