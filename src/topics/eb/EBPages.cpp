/*
 * Defines the four pages of the bird topic and hands them out through ebPages: a set of cards, a
 * dressing quiz, a page of beak clips and a beak quiz. Each page builds its config once, on first
 * use, and its base class runs the play from it. What the pages add themselves is mostly the
 * guide: they pass each event to the base first, then use it to move the guide on, hide its
 * pointer or finish it. Config lists count right options from 0, while pages, scenes, options and
 * asset names count from 1.
 */
#include "topics/eb/EBPages.h"

#include "book/kit/GICardPage.h"
#include "book/kit/Kit.h"
#include "book/kit/TopicIntro.h"
#include "core/guide/TipsManager.h"
#include "engine/base/Ranges.h"
#include "topics/eb/EBG1QTemplete.h"
#include "topics/eb/EBG2ITemplete.h"
#include "topics/eb/EBG2QTemplete.h"

namespace lumo {
namespace {

// A full path, because pages other than G1Q use this clip too, and their own PagePaths would look
// for it in another folder.
constexpr char kWoodsLoop[] = "audio/game/EB/G1Q/森林背景音效_鸟鸣声";

// Must stay constexpr, since ebPages passes it as a template argument.
constexpr TopicIntro kIntro{.family = "EB", .loadingClip = "loading"};

/// The beak, feathers, legs and wings of a bird.
class EBG1I : public GICardPage {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_EB02; }

    const GICPCfgModel& getCfgModel() const override {
        constexpr PagePaths at{"EB", "G1I"};
        // A function's static variable is built on the first call and lives on to the end of the
        // program, so the returned reference stays valid.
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
        // Started here and not at init, so that the woods are heard once the title is over.
        playEnvBgMusic(getCfgModel().sceneEnvSoundPath);
    }
};

/// Five bare birds to dress: a bird of the woods, a penguin, an ostrich, a chicken and a duck.
class EBG1Q : public EBG1QTemplete {
public:
    // The two counts fix the size of Types and the loops of getCfgSceneCore, so a change to them
    // needs matching assets, right options and guide voices.
    static constexpr int SCENE_PAGE_COUNT = 4;
    static constexpr int SCENE_PAGE_OPTION_COUNT = 3;
    /// Which layers a part has.
    enum COMP_TYPE {
        // Leaves all three layer paths empty.
        COMP_TYPE_NONE,
        COMP_TYPE_ONLY_FRONT,
        COMP_TYPE_ONLY_BACK,
        COMP_TYPE_BOTH_FRONT_BACK,
        // Takes the asset with the "_front" suffix and puts it in the top layer; no "_top" asset
        // is asked for.
        COMP_TYPE_TOP
    };

    // One voice for each tab, in tab order: beak, feathers, legs, wings. playGuide picks them by
    // the tab's index.
    static constexpr char COMP_1_GUIDE_SOUND[] = "audio/game/EB/G1Q/鸟儿的嘴巴很硬 叫做鸟喙";
    static constexpr char COMP_2_GUIDE_SOUND[] = "audio/game/EB/G1Q/鸟儿身上长满了羽毛";
    static constexpr char COMP_3_GUIDE_SOUND[] = "audio/game/EB/G1Q/鸟儿有两条腿";
    static constexpr char COMP_4_GUIDE_SOUND[] = "audio/game/EB/G1Q/鸟儿有一对翅膀";

private:
    using Cfg = EBG1QCfgModel;
    using Types = std::array<std::array<COMP_TYPE, SCENE_PAGE_OPTION_COUNT>, SCENE_PAGE_COUNT>;
    static constexpr char kDir[] = "anim/game/EB/G1Q/";

    TipsEventType getGuideType() const override { return TipsEventType::GameLife_EB03; }
    int getTopicGamePageIndex() const override { return kFirstQuiz; }

    const Cfg& getCfgModel() const override {
        static const Cfg cfg = [] {
            Cfg model{PagePaths{"EB", "G1Q"}.cfg("为鸟类选择合适的身体部位吧")};
            model.sceneCfgs = {getCfgScene1(), getCfgScene2(), getCfgScene3(), getCfgScene4(), getCfgScene5()};
            return model;
        }();
        return cfg;
    }

    /// Every option of a bird takes `fallback` layers, but for those in `special` {page, option, type}, from 1.
    static Types typesOf(COMP_TYPE fallback, std::initializer_list<std::tuple<int, int, COMP_TYPE>> special) {
        // Holds no usable values until the fill below has set each entry.
        Types types;
        for (auto& page : types) page.fill(fallback);
        // An entry {3, 1, type} lands in types[2][0]. With at(), a page or option out of range
        // throws std::out_of_range instead of writing outside the table.
        for (const auto& [page, option, type] : special) types.at(page - 1).at(option - 1) = type;
        return types;
    }

    // `dir` is the bird's own folder and ends in a slash. `rights` needs one entry per tab,
    // counted from 0, and `rightClip` names the clip inside the `right` skeleton.
    static Cfg::SceneCfg sceneOf(const std::string& dir, std::string body, std::string eye, std::string right,
                                 std::string rightClip, std::vector<int> rights, std::string loop) {
        Cfg::SceneCfg scene;
        scene.bodyEmptyAnim = {baked(AssetKind::Skeleton, dir + body + "_SkeletonData"), ""};
        // The eye is looked up from kDir and not from the bird's folder, so that birds can share
        // one: the ostrich uses the chicken's, the duck the penguin's.
        scene.eyeAnim = {baked(AssetKind::Skeleton, kDir + eye + "_SkeletonData"), ""};
        scene.bodyRightAnim = {baked(AssetKind::Skeleton, dir + right + "_SkeletonData"), std::move(rightClip)};
        scene.rightCompIndexs = std::move(rights);
        scene.envBgSoundPath = PagePaths{"EB", "G1Q"}.audio(loop);
        return scene;
    }

    // Right are options 2, 3, 3 and 3 of the four tabs. The guide runs on this bird and reads
    // these numbers, so changing them also changes which parts it lets through.
    static Cfg::SceneCfg getCfgScene1() {
        const std::string dir = std::string(kDir) + "G1q-bird/";
        Cfg::SceneCfg scene =
            sceneOf(dir, "EYE_appear", "G1q-bird/G1q_eye", "G1Q_right", "Right", {1, 2, 2, 2}, "森林背景音效_鸟鸣声");
        // What the list leaves with both layers is the three pairs of legs and the third pair of
        // wings.
        const Types types = typesOf(COMP_TYPE_BOTH_FRONT_BACK, {{1, 1, COMP_TYPE_ONLY_FRONT},
                                                                {1, 2, COMP_TYPE_ONLY_BACK},
                                                                {1, 3, COMP_TYPE_ONLY_FRONT},
                                                                {2, 1, COMP_TYPE_ONLY_FRONT},
                                                                {2, 2, COMP_TYPE_ONLY_FRONT},
                                                                {2, 3, COMP_TYPE_ONLY_FRONT},
                                                                {4, 1, COMP_TYPE_ONLY_FRONT},
                                                                {4, 2, COMP_TYPE_ONLY_FRONT}});
        return getCfgSceneCore(std::move(scene), types, dir);
    }

    // Right are options 1, 2, 3 and 2. The eye comes from this bird's own folder, which is spelled
    // out because sceneOf looks for it from kDir.
    static Cfg::SceneCfg getCfgScene2() {
        const std::string dir = std::string(kDir) + "02.G1qpenguin/";
        Cfg::SceneCfg scene = sceneOf(dir, "guangtutu", "02.G1qpenguin/eye", "penguin-right", "animation", {0, 1, 2, 1},
                                      "鸟类6、冰川通用环境");
        // The beaks lie in the top layer; the legs and the third pair of wings have a front and a
        // back; the feathers and the other wings are in front.
        const Types types = typesOf(COMP_TYPE_ONLY_FRONT, {{1, 1, COMP_TYPE_TOP},
                                                           {1, 2, COMP_TYPE_TOP},
                                                           {1, 3, COMP_TYPE_TOP},
                                                           {3, 1, COMP_TYPE_BOTH_FRONT_BACK},
                                                           {3, 2, COMP_TYPE_BOTH_FRONT_BACK},
                                                           {3, 3, COMP_TYPE_BOTH_FRONT_BACK},
                                                           {4, 3, COMP_TYPE_BOTH_FRONT_BACK}});
        return getCfgSceneCore(std::move(scene), types, dir);
    }

    // Right are options 1, 2, 2 and 2.
    static Cfg::SceneCfg getCfgScene3() {
        const std::string dir = std::string(kDir) + "G1q-ostrich/";
        Cfg::SceneCfg scene = sceneOf(dir, "guangtutu", "G1q-chicken/eye", "ostrich-right", "animation", {0, 1, 1, 1},
                                      "沙漠背景音效_刮风");
        // The right beak, {1, 1}, and the right legs, {3, 2}, have a back layer alone, so the
        // bird's body is drawn over them.
        const Types types = typesOf(COMP_TYPE_ONLY_FRONT, {{1, 1, COMP_TYPE_ONLY_BACK},
                                                           {3, 1, COMP_TYPE_BOTH_FRONT_BACK},
                                                           {3, 2, COMP_TYPE_ONLY_BACK},
                                                           {3, 3, COMP_TYPE_BOTH_FRONT_BACK},
                                                           {4, 1, COMP_TYPE_BOTH_FRONT_BACK}});
        return getCfgSceneCore(std::move(scene), types, dir);
    }

    // Right are options 2, 1, 1 and 3.
    static Cfg::SceneCfg getCfgScene4() {
        const std::string dir = std::string(kDir) + "G1q-chicken/";
        Cfg::SceneCfg scene =
            sceneOf(dir, "guangtutu", "G1q-chicken/eye", "chicken-right", "animation", {1, 0, 0, 2}, "农村背景音效");
        // The right beak, {1, 2}, has a back layer alone, while the other two beaks take the front
        // one.
        const Types types = typesOf(COMP_TYPE_ONLY_FRONT, {{1, 2, COMP_TYPE_ONLY_BACK},
                                                           {3, 1, COMP_TYPE_BOTH_FRONT_BACK},
                                                           {3, 2, COMP_TYPE_BOTH_FRONT_BACK},
                                                           {3, 3, COMP_TYPE_BOTH_FRONT_BACK},
                                                           {4, 1, COMP_TYPE_BOTH_FRONT_BACK}});
        return getCfgSceneCore(std::move(scene), types, dir);
    }

    // Right are options 2, 3, 1 and 3.
    static Cfg::SceneCfg getCfgScene5() {
        const std::string dir = std::string(kDir) + "G1q-duck/";
        Cfg::SceneCfg scene = sceneOf(dir, "guangtutu", "02.G1qpenguin/eye", "duck-right", "animation", {1, 2, 0, 2},
                                      "河边背景音效_溪流");
        // The beaks lie in the top layer, as the penguin's do; the legs and the second pair of
        // wings have a front and a back.
        const Types types = typesOf(COMP_TYPE_ONLY_FRONT, {{1, 1, COMP_TYPE_TOP},
                                                           {1, 2, COMP_TYPE_TOP},
                                                           {1, 3, COMP_TYPE_TOP},
                                                           {3, 1, COMP_TYPE_BOTH_FRONT_BACK},
                                                           {3, 2, COMP_TYPE_BOTH_FRONT_BACK},
                                                           {3, 3, COMP_TYPE_BOTH_FRONT_BACK},
                                                           {4, 2, COMP_TYPE_BOTH_FRONT_BACK}});
        return getCfgSceneCore(std::move(scene), types, dir);
    }

    // Adds the tabs and options in rising order, because the right options are positions in these
    // lists. `cfg` is expected without pages, as sceneOf returns it.
    static Cfg::SceneCfg getCfgSceneCore(Cfg::SceneCfg cfg, const Types& types, const std::string& dir) {
        for (int p = 1; p <= SCENE_PAGE_COUNT; ++p) {
            Cfg::PageCfg& page = cfg.pages.emplace_back();
            for (int o = 1; o <= SCENE_PAGE_OPTION_COUNT; ++o) {
                // Numbers from 1 go into the asset name and positions from 0 into the table: tab
                // 2, option 3 reads types[1][2].
                Cfg::OptionCfg option = getOptionCfg(p, o, types[p - 1][o - 1], dir);
                // A coat of feathers is the whole body.
                if (p == 2) option.showEmptyBody = false;
                page.options.push_back(std::move(option));
            }
        }
        return cfg;
    }

    static Cfg::OptionCfg getOptionCfg(int page, int option, COMP_TYPE type, const std::string& dir) {
        // For the duck's tab 2, option 3 this ends in "G1q-duck/page2_option3", to which a layer
        // adds "_front_SkeletonData" or "_back_SkeletonData".
        const std::string base = dir + "page" + std::to_string(page) + "_option" + std::to_string(option);
        Cfg::OptionCfg cfg{.page = page, .option = option};
        // Lambdas, so that baked is called only for a layer the part really has.
        const auto front = [&] { return baked(AssetKind::Skeleton, base + "_front_SkeletonData"); };
        const auto back = [&] { return baked(AssetKind::Skeleton, base + "_back_SkeletonData"); };
        switch (type) {
            case COMP_TYPE_ONLY_FRONT: cfg.bodyAnimFrontPath = front(); break;
            case COMP_TYPE_ONLY_BACK: cfg.bodyAnimBackPath = back(); break;
            case COMP_TYPE_BOTH_FRONT_BACK:
                cfg.bodyAnimFrontPath = front();
                cfg.bodyAnimBackPath = back();
                break;
            case COMP_TYPE_TOP: cfg.bodyAnimTopPath = front(); break;
            case COMP_TYPE_NONE: break;
        }
        return cfg;
    }

    void onTitleComplete() override {
        EBG1QTemplete::onTitleComplete();
        // The guide starts at 2, the lowest step playGuide accepts.
        playGuide(2);
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        // The base goes first, so the scene has taken in the choice or the new tab before the
        // guide changes what can be tapped.
        EBG1QTemplete::onEvent(eId, objs);
        using enum EUIEvent;
        // Two kinds of event end a step: a part was put on (even steps), or a tab has finished
        // sliding to the front (odd steps). Once the guide is finished playGuide turns these calls
        // away.
        if (eId == EBG1QT_OPTION_ON_CHECKED || eId == EBG1QT_PAGE_TITLE_ON_CLICK_ANIM_COMPLETE) {
            playGuide(getGuideIndex() + 1);
        } else if (eId == EBG1QT_ANSWER_BTN_ON_CLICK) {
            finishGuide();
        } else if (eId == EBG1QT_PAGE_TITLE_ON_CLICK) {
            // The pointer goes as soon as the title is tapped, while the next step waits for the
            // slide to end.
            if (TipsManager::ins) TipsManager::ins->TipsSetActive(false);
        }
    }

    /// Nine steps from the end of the title: the right part of the first bird on each tab, the title of the next tab
    /// between them, and last the answer button.
    void playGuide(int step) override {
        constexpr int kFirst = 2;
        constexpr int kLast = 9;
        // The guide begins at its second step; a slide that ends before it has begun is no step of it.
        if (isFinsiGuide() || step < kFirst || step > kLast || (step > kFirst && step != getGuideIndex() + 1)) return;
        GameIQPage::playGuide(step);
        EBG1QScene& scene = firstScene();
        if (step == kLast) {
            // Switches everything off first; the answer button is turned on after it, or it would
            // be switched off again.
            scene.enableInput(false, -1, -1);
            scene.enableAnswerBtn(true);
        } else if (step % 2 == 0) {
            // Steps 2, 4, 6 and 8 give the tabs 0, 1, 2 and 3.
            const int pageIndex = step / 2 - 1;
            // With `false` the named option is the one that stays on. At step 6 that is tab 2,
            // option 2 from 0: the third pair of legs.
            scene.enableInput(false, pageIndex, getCfgModel().sceneCfgs.front().rightCompIndexs[pageIndex]);
            static constexpr std::array kVoices{COMP_1_GUIDE_SOUND, COMP_2_GUIDE_SOUND, COMP_3_GUIDE_SOUND,
                                                COMP_4_GUIDE_SOUND};
            Kit::playSound(kVoices[pageIndex]);
        } else {
            scene.enableInput(false, -1, -1);
            // Steps 3, 5 and 7 open the titles with the indices 1, 2 and 3, the tabs whose parts
            // the next step asks for.
            scene.enableInputPageTitle(true, (step - 1) / 2);
        }
        // The names run from "guideStep2" to "guideStep9" and depend on the step alone, not on
        // which option is right.
        pointAt("guideStep" + std::to_string(step));
    }
};

/// Cone-shaped, long and thin, hooked and flat beaks, with four birds each.
class EBG2I : public EBG2ITemplete {
public:
    // Sizes both the configured scenes and the rows of m_finishList, so that each scene has its
    // flag.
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
        // The braces fill titleImagePath because it is the first member of Page; moving the
        // members would send the path elsewhere.
        EBG2ICfgModel::Page page{at.image("switchBar/p" + std::to_string(pageNo))};
        // The order of kBeaks must follow the page numbers: page 3 takes the third name. A page
        // beyond the list keeps an empty sound path.
        if (pageNo >= 1 && pageNo <= std::ssize(kBeaks)) page.titleSoundPath = at.audio(kBeaks[pageNo - 1]);
        page.scenes = getInitSceneCfg(pageNo);
        return page;
    }

    static std::vector<EBG2ICfgModel::Scene> getInitSceneCfg(int pageNo) {
        constexpr PagePaths at{"EB", "G2I"};
        std::vector<EBG2ICfgModel::Scene> scenes;
        for (int s = 1; s <= PAGE_SCENE_COUNT; ++s) {
            // Folder and file share this name: page 2, scene 3 is "page2_scene3/page2_scene3".
            const std::string name = "page" + std::to_string(pageNo) + "_scene" + std::to_string(s);
            scenes.push_back({at.anim(name + "/" + name), at.audio("title_scene" + std::to_string(s))});
        }
        return scenes;
    }

    void onInit(ObjectRef root) override {
        EBG2ITemplete::onInit(root);
        // Sized from the config, with one row per page, before a clip can end and mark its scene.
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
            // Switching to another page is what the second guide step asks for, and doing so
            // earlier ends the guide as well.
            finishGuide();
        } else if (eId == EBG2IT_ON_PLAY_BTN_POINTER_DOWN) {
            if (TipsManager::ins) TipsManager::ins->TipsSetActive(false);
        } else if (eId == EBG2IT_ON_SCENE_FEEDBACK_ANIM_COMPLETE) {
            // Asked for after each clip, not just the first; enterGuideStep decides whether the
            // step is taken.
            playGuide(2);
            const int page = objs.getInt(0);
            const int scene = objs.getInt(1);
            // The event counts from 1, so page 1, scene 4 marks [0][3]; numbers outside the table
            // are ignored.
            if (page >= 1 && page <= std::ssize(m_finishList) && scene >= 1 && scene <= PAGE_SCENE_COUNT) {
                m_finishList[page - 1][scene - 1] = true;
            }
            const auto seen = [](const std::vector<bool>& scenes) { return ranges::all_of(scenes, std::identity{}); };
            // Needs a flag for each of the 16 scenes, four on each of four pages, in whatever
            // order they were watched. Watching one twice counts once.
            if (ranges::all_of(m_finishList, seen)) playYeYi();
        }
    }

    void playGuide(int step) override {
        // When the step is refused, neither the buttons nor the pointer are touched.
        if (!enterGuideStep(step)) return;
        if (step == 1) {
            enableSceneButton(1, 1);
            pointAt("guideStep1");
        } else {
            m_sb.enableInputBtnLeft(true);
            pointAt("guideStep2");
        }
    }

    // By page and scene, both from 0: true once that scene's clip has played to its end.
    std::vector<std::vector<bool>> m_finishList;
};

/// A bird for a rabbit, a worm, a cicada, a fish and a field of rice: which beak suits its food?
class EBG2Q : public EBG2QTemplete {
public:
    static constexpr int PAGE_COUNT = 1;
    // Right options in the scene table must stay between 0 and 3.
    static constexpr int OPTION_COUNT = 4;

private:
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_EB05; }
    int getTopicGamePageIndex() const override { return kSecondQuiz; }

    const EBG2QCfgModel& getCfgModel() const override {
        static const EBG2QCfgModel cfg = [] {
            constexpr PagePaths at{"EB", "G2Q"};
            EBG2QCfgModel model{at.cfg("为鸟儿选择合适的鸟喙吧")};
            struct Scene {
                // Null for a scene without prey; envAnimPath then stays unset, and the scene shows
                // the bird alone.
                const char* prey;
                std::vector<int> right;
                const char* loop;
            };
            // The order is tied to the assets, since a row's position gives its folder: the third
            // row reads from "pages/page3/". A scene may have two right beaks, and either one is
            // accepted: the cicada's {0, 2} means beaks 1 and 3.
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
                // The braces around scene.right make it the list for the one tab, so {0, 2}
                // becomes {{0, 2}}.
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

    // Adds the single tab with options 1 to 4; pageNo of the options keeps its default of 1, which
    // is that tab.
    static EBG2QCfgModel::SceneCfg getSceneCfgCore(EBG2QCfgModel::SceneCfg cfg) {
        EBG2QCfgModel::PageCfg page{.pageNo = 1};
        for (int o = 1; o <= OPTION_COUNT; ++o) {
            page.options.push_back({.optionNo = o});
        }
        cfg.pages.push_back(std::move(page));
        return cfg;
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        EBG2QTemplete::onEvent(eId, objs);
        using enum EUIEvent;
        // The guide waits until the prey has appeared. It therefore relies on the first scene
        // having prey, as no such event comes without it.
        if (eId == EBG2Q_ON_ENV_APPEAR_ANIM_COMPLETE) playGuide(1);
        if (eId == EBG1QT_OPTION_ON_CHECKED) playGuide(getGuideIndex() + 1);
        if (eId == EBG1QT_ANSWER_BTN_ON_CLICK) finishGuide();
    }

    /// Two steps: the right beak of the first bird, then the answer button.
    void playGuide(int step) override {
        // Each further beak tried on asks for the next step, so 3 is turned away here, before
        // enterGuideStep sees it.
        if (step > 2 || !enterGuideStep(step)) return;
        if (step == 1) {
            // Leaves on the second beak of the only tab. The 1 is written out here and must agree
            // with the first row of the scene table, {1} for the rabbit.
            firstScene().enableInput(false, 0, 1);
        } else {
            // Adds the answer button and leaves the input of the beaks as it stands.
            firstScene().enableAnswerBtn(true);
        }
        pointAt("guideStep" + std::to_string(step));
    }
};

}  // namespace

TopicPages ebPages() {
    return topicPages<kIntro, EBG1I, EBG1Q, EBG2I, EBG2Q>();
}

}  // namespace lumo
