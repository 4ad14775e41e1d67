#include "topics/eb/EBPages.h"

#include "book/home/FixedPages.h"
#include "book/kit/GICardPage.h"
#include "book/kit/GameChoosePage.h"
#include "book/kit/GameLoadingPage.h"
#include "core/guide/TipsManager.h"
#include "topics/eb/EBG2ITemplete.h"
#include "topics/eb/EBG2QTemplete.h"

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

/// Cone-shaped, long and thin, hooked and flat beaks, with four birds each.
class EBG2I : public EBG2ITemplete {
public:
    static constexpr int PAGE_SCENE_COUNT = 4;

private:
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_EB04; }

    const EBG2ICfgModel& getCfgModel() const override {
        static const EBG2ICfgModel cfg = [] {
            constexpr PagePaths at{"EB", "G2I"};
            EBG2ICfgModel model{at.cfg("各种各样的鸟喙")};
            for (int n = 1; n <= 4; ++n) model.pages.push_back(getPage(n));
            return model;
        }();
        return cfg;
    }

    static EBG2ICfgModel::Page getPage(int pageNo) {
        constexpr PagePaths at{"EB", "G2I"};
        static constexpr std::array kBeaks{"锥形喙", "细长喙", "钩状喙", "扁平喙"};
        EBG2ICfgModel::Page page{at.image("switchBar/p" + std::to_string(pageNo))};
        if (pageNo >= 1 && pageNo <= std::ssize(kBeaks)) page.titleSoundPath = at.audio(kBeaks[pageNo - 1]);
        page.scenes = getInitSceneCfg(pageNo);
        return page;
    }

    static std::vector<EBG2ICfgModel::Scene> getInitSceneCfg(int pageNo) {
        constexpr PagePaths at{"EB", "G2I"};
        std::vector<EBG2ICfgModel::Scene> scenes;
        for (int s = 1; s <= PAGE_SCENE_COUNT; ++s) {
            const std::string name = "page" + std::to_string(pageNo) + "_scene" + std::to_string(s);
            scenes.push_back({at.anim(name + "/" + name), at.audio("title_scene" + std::to_string(s))});
        }
        return scenes;
    }

    void onInit(ObjectRef root) override {
        EBG2ITemplete::onInit(root);
        m_finishList.assign(getCfgModel().pages.size(), std::vector<bool>(PAGE_SCENE_COUNT, false));
    }

    void onTitleComplete() override {
        EBG2ITemplete::onTitleComplete();
        playGuide(1);
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        EBG2ITemplete::onEvent(eId, objs);
        using enum EUIEvent;
        if (eId == EBG2IT_ON_SWITCH_CHANGE) {
            finishGuide();
        } else if (eId == EBG2IT_ON_PLAY_BTN_POINTER_DOWN) {
            if (TipsManager::ins) TipsManager::ins->TipsSetActive(false);
        } else if (eId == EBG2IT_ON_SCENE_FEEDBACK_ANIM_COMPLETE) {
            playGuide(2);
            const int page = objs.getInt(0);
            const int scene = objs.getInt(1);
            if (page >= 1 && page <= std::ssize(m_finishList) && scene >= 1 && scene <= PAGE_SCENE_COUNT) {
                m_finishList[page - 1][scene - 1] = true;
            }
            const auto seen = [](const std::vector<bool>& scenes) {
                return std::ranges::all_of(scenes, std::identity{});
            };
            if (std::ranges::all_of(m_finishList, seen)) playYeYi();
        }
    }

    void playGuide(int step) override {
        if (!enterGuideStep(step)) return;
        if (step == 1) {
            enableSceneButton(1, 1);
            pointAt("guideStep1");
        } else {
            m_sb.enableInputBtnLeft(true);
            pointAt("guideStep2");
        }
    }

    std::vector<std::vector<bool>> m_finishList;
};

/// A bird for a rabbit, a worm, a cicada, a fish and a field of rice: which beak suits its food?
class EBG2Q : public EBG2QTemplete {
public:
    static constexpr int PAGE_COUNT = 1;
    static constexpr int OPTION_COUNT = 4;

private:
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_EB05; }
    int getTopicGamePageIndex() const override { return kSecondQuiz; }

    const EBG2QCfgModel& getCfgModel() const override {
        static const EBG2QCfgModel cfg = [] {
            constexpr PagePaths at{"EB", "G2Q"};
            EBG2QCfgModel model{at.cfg("为鸟儿选择合适的鸟喙吧")};
            struct Scene {
                const char* prey;
                std::vector<int> right;
                const char* loop;
            };
            const std::array<Scene, 5> scenes{{
                {"rabbit", {1}, kWoodsLoop},
                {"worm", {2}, kWoodsLoop},
                {"cicada", {0, 2}, kWoodsLoop},
                {"fish", {1, 3}, "audio/game/CA/G1I/1、CA_通用森林海岛环境音"},
                {nullptr, {0, 1}, "audio/game/EB/G2Q/鸟类44、通用稻田环境"},
            }};
            for (int n = 1; n <= std::ssize(scenes); ++n) {
                const Scene& scene = scenes[n - 1];
                const std::string dir = "pages/page" + std::to_string(n) + "/";
                EBG2QCfgModel::SceneCfg cfg{.bodyAnimPath = at.anim(dir + "page" + std::to_string(n)),
                                            .rightCompIndexs = {scene.right},
                                            .envAnimAppearName = "idle",
                                            .envAnimAppearIdleName = "standby",
                                            .envBgSoundPath = scene.loop};
                if (scene.prey) cfg.envAnimPath = at.anim(dir + scene.prey);
                model.sceneCfgs.push_back(getSceneCfgCore(std::move(cfg)));
            }
            return model;
        }();
        return cfg;
    }

    static EBG2QCfgModel::SceneCfg getSceneCfgCore(EBG2QCfgModel::SceneCfg cfg) {
        EBG2QCfgModel::PageCfg page{.pageNo = 1};
        for (int o = 1; o <= OPTION_COUNT; ++o) {
            const std::string choice = "choice_" + std::to_string(o);
            page.options.push_back({.optionNo = o,
                                    .animAppearName = choice,
                                    .animAppearIdleName = choice,
                                    .animFeedbackName = choice + "_feedback"});
        }
        cfg.pages.push_back(std::move(page));
        return cfg;
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        EBG2QTemplete::onEvent(eId, objs);
        using enum EUIEvent;
        if (eId == EBG2Q_ON_ENV_APPEAR_ANIM_COMPLETE) playGuide(1);
        if (eId == EBG1QT_OPTION_ON_CHECKED) playGuide(getGuideIndex() + 1);
        if (eId == EBG1QT_ANSWER_BTN_ON_CLICK) finishGuide();
    }

    /// Two steps: the right beak of the first bird, then the answer button.
    void playGuide(int step) override {
        if (step > 2 || !enterGuideStep(step)) return;
        if (step == 1) {
            firstScene().enableInput(false, 0, 1);
        } else {
            firstScene().enableAnswerBtn(true);
        }
        pointAt("guideStep" + std::to_string(step));
    }
};

}  // namespace

TopicPages ebPages() {
    return topicPages<EBLoadingPage, EBGameChoosePage, EBG1I, BlankPage, EBG2I, EBG2Q>();
}

}  // namespace lumo
