/*
 * Fills in the four pages of the SE topic: each class gives its template base a config and a guide
 * type, and adds the few hooks in which it differs. A config is built on the first call of
 * getCfgModel and shared from then on, so it must not depend on the state of one page. File names
 * and guide steps count from 1 while lists count from 0, so the loops have to append in number
 * order. SEG1I and SEG2I start a one-step guide that ends with a tap on an option, and SEG1Q adds
 * a wait after each right answer and a picture change in one scene.
 */
#include "topics/se/SEPages.h"

#include "book/kit/GameOptionPage.h"
#include "book/kit/Kit.h"
#include "book/kit/TopicIntro.h"
#include "core/guide/TipsManager.h"
#include "topics/se/SEG1ITemplete.h"
#include "topics/se/SEG2ITemplete.h"
#include "topics/se/SEG2QTemplete.h"

namespace lumo {
namespace {

using enum EUIEvent;

// It has to be constexpr, as sePages passes it as a template argument.
constexpr TopicIntro kIntro{.family = "SE", .loadingClip = "2_open"};

/// Sight, hearing, smell, taste and touch.
class SEG1I : public SEG1ITemplete {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_SE02; }

    const SEG1ICfgModel& getCfgModel() const override {
        constexpr PagePaths at{"SE", "G1I"};
        static const SEG1ICfgModel cfg = [&] {
            SEG1ICfgModel model{at.cfg("人体的五种感官")};
            model.animMainTitlePath = at.anim("main_title/main_title");
            model.animWgTitlePath = at.anim("wg_title/wg_title");
            model.animMhTitlePath = at.anim("mh_title/mh_title");
            const std::string main = at.anim("mh_feedback/mh_feedback");
            model.animFeedbackInactive = {"inactive_idle", main};
            // The place where each sense is shown, in its two variants.
            constexpr int kPlaces[][2] = {{1, 2}, {3, 4}, {5, 2}, {3, 5}, {4, 1}};
            for (int no = 1; no <= 5; ++no) {
                model.animOptionPathList.push_back(at.anim("option_1-5/option_" + std::to_string(no)));
                SEG1ICfgModel::Feedback& feedback = model.animFeedbackList.emplace_back();
                feedback.optionBtnNo = no;
                for (int variant = 1; variant <= 2; ++variant) {
                    const std::string clip = "option_" + std::to_string(no) + "_feedback_" + std::to_string(variant);
                    // For sense 3, the first variant takes kPlaces[2][0], which is 5, so the clip
                    // option_3_feedback_1 is played from the main skeleton and from
                    // mh_feedback/s5. Its second variant uses s2. Both skeletons must therefore
                    // have a clip of the same name.
                    const int place = kPlaces[no - 1][variant - 1];
                    feedback.animFeedbackList.push_back({clip, main});
                    feedback.animFeedbackEnvList.push_back({clip, at.anim("mh_feedback/s" + std::to_string(place))});
                }
            }
            return model;
        }();
        return cfg;
    }

    void onAppearComplete() override {
        SEG1ITemplete::onAppearComplete();
        // The base finishes its own work first, and then the guide starts.
        playGuide(1);
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        SEG1ITemplete::onEvent(eId, objs);
        if (eId == SEG1IT_ON_BTN_OPTION_CLICK) finishGuide();
    }

    /// One step: tap the first sense.
    void playGuide(int step) override {
        // Nothing is unlocked or pointed at unless the step is entered.
        if (!enterGuideStep(step)) return;
        TipsManager::ins->TipsSetActive(true);
        enableInputOption(1, true);
        pointAt("guideStep1");
    }
};

/// Five children who each need the right sense.
class SEG1Q : public GameOptionPage {
    /// How long each scene's right answer is enjoyed before the quiz moves on.
    static constexpr double RIGHT_ANIM_FEEDBACK_IDLE_TIME_LIST[] = {2.0, 1.5, 2.0, 0.5, 0.5};
    // Scene and option count from 1 here, as in the object name scene4 and the event arguments.
    // m_curSceneIndex counts from 0, so the same scene is 3 there.
    static constexpr int kHearingScene = 4;
    static constexpr int kHearingRightOption = 2;

    TipsEventType getGuideType() const override { return TipsEventType::GameLife_SE03; }
    int getTopicGamePageIndex() const override { return kFirstQuiz; }
    bool getPlayRightSound() const override { return false; }

    const GOPCfgModel& getCfgModel() const override {
        constexpr PagePaths at{"SE", "G1Q"};
        static const GOPCfgModel cfg = [&] {
            GOPCfgModel model{
                at.cfg("帮助小朋友做出合适的选择吧"),
                {
                    {at.audio("卷毛弟弟想要红色的玩具车"), 0, at.anim("s1/s1")},
                    {at.audio("两个小朋友想知道谁的牛奶是甜的"), 1, at.anim("s2/s2")},
                    {at.audio("杜溜溜想用橘子味道的香皂"), 1, at.anim("s3/s3")},
                    {at.audio("乌咔咔妹妹想要知道唱片机在播放什么音乐"), 1, at.anim("s4/s4")},
                    {at.audio("卖吉吉哥哥想要坐在软软的地方"), 0, at.anim("s5/s5")},
                },
            };
            // Only the fifth scene has this extra line; onPlayFeedbackComplete skips the scenes
            // that leave it empty.
            model.cfgSceneList.back().rightIdleOnceSoundPath = at.audio("你能感觉到吗：25、摸一摸椅子确认");
            return model;
        }();
        return cfg;
    }

    void onInit(ObjectRef root) override {
        GameOptionPage::onInit(root);
        // Both pictures are looked up inside scene 4, so that objects of the same name in other
        // scenes are not taken.
        const ObjectRef hearing = find("scene" + std::to_string(kHearingScene));
        m_objScene4EnvNor = UITools::FindObjectInChild(hearing, "envAnimNor");
        m_objScene4EnvRight = UITools::FindObjectInChild(hearing, "envAnimRight");
    }

    // The record player is heard once the child listens, and stays so until the scene begins again.
    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        GameOptionPage::onEvent(eId, objs);
        // Choosing option 2 is enough to hear the player, before the answer has been reported as
        // right. Arguments 4 and 2 give heard = true; 4 and 1 give false and leave the pictures
        // alone.
        const bool heard = (eId == GO_ON_SCENE_OPTION_CLICK && objs.getInt(1) == kHearingRightOption) ||
                           eId == GO_ON_SCENE_RIGHT_OPTION_CLICK;
        if (eId != GO_ON_SCENE_ACTIVE && !heard) return;
        // Argument 0 is read only after the event has been found to be one of the three that
        // matter, as other events may carry different arguments.
        if (objs.getInt(0) != kHearingScene) return;
        // Exactly one of the two pictures is on. When scene 4 becomes active, heard is false and
        // the normal one returns, which also undoes an earlier play.
        m_objScene4EnvNor->setActive(!heard);
        m_objScene4EnvRight->setActive(heard);
    }

    // The wait holds input, so that the solved scene cannot be answered again before it changes.
    void onPlayFeedbackComplete(bool right) override {
        if (!right) return;
        // The list is indexed by scene, so it needs an entry for each one in cfgSceneList: the
        // fourth scene, at index 3, waits 0.5. A scene added without a time would read past the
        // end of the array.
        Kit::afterLocked(this, RIGHT_ANIM_FEEDBACK_IDLE_TIME_LIST[m_curSceneIndex], [this] {
            // The sound is looked up before goOn, while m_curSceneIndex still stands for the
            // solved scene.
            const std::string& sound = getCfgModel().cfgSceneList[m_curSceneIndex].rightIdleOnceSoundPath;
            if (!sound.empty()) Kit::playSound(sound);
            goOn();
        });
    }

    ObjectRef m_objScene4EnvNor;
    ObjectRef m_objScene4EnvRight;
};

/// Surprised, sad, scared, disgusted, angry and happy, as the dog shows them.
class SEG2I : public SEG2ITemplete {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_SE04; }

    const SEG2ICfgModel& getCfgModel() const override {
        constexpr PagePaths at{"SE", "G2I"};
        static const SEG2ICfgModel cfg = [&] {
            SEG2ICfgModel model{at.cfg("各种各样的情绪")};
            // The first scene is made of two animations and the others of one, so it is added by
            // hand and the loop starts at 2.
            model.sceneAnimList.push_back({at.anim("scene1-6/scene1_1"), at.anim("scene1-6/scene1")});
            for (int no = 2; no <= 6; ++no) {
                model.sceneAnimList.push_back({at.anim("scene1-6/scene" + std::to_string(no))});
            }
            for (int no = 1; no <= 6; ++no) {
                model.optionAnimList.push_back(at.anim("option_1~6/option_" + std::to_string(no)));
            }
            model.dogAnimPath = at.anim("option_1~6/dog");
            return model;
        }();
        return cfg;
    }

    void onTitleComplete() override {
        SEG2ITemplete::onTitleComplete();
        playGuide(1);
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        SEG2ITemplete::onEvent(eId, objs);
        // Any option click ends the guide, and it is sent on to the base first.
        if (eId == SEG2IT_ON_BTN_OPTION_CLICK) finishGuide();
    }

    /// One step: tap the first emotion, the only one unlocked.
    void playGuide(int step) override {
        if (!enterGuideStep(step)) return;
        TipsManager::ins->TipsSetActive(true);
        pointAt("guideStep1");
    }
};

/// Six situations, each with the emotion that it brings.
class SEG2Q : public SEG2QTemplete {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_SE05; }
    int getTopicGamePageIndex() const override { return kSecondQuiz; }

    const SEG2QCfgModel& getCfgModel() const override {
        constexpr PagePaths at{"SE", "G2Q"};
        // The model is static because SEG2QQuesFeedbackCard keeps a pointer to it for as long as
        // the page lives.
        static const SEG2QCfgModel cfg = [&] {
            SEG2QCfgModel model{at.cfg("他会有怎样的情绪呢")};
            model.quesAreaAnimPath = at.anim("question_area/question_area");
            model.answAreaAnimPath = at.anim("answ_area/answ_area");
            for (int q = 1; q <= 6; ++q) {
                model.quesCardAnimPathList.push_back(at.anim("question_card_1~6/question_card_" + std::to_string(q)));
            }
            // One skeleton holds all the placed cards, with a clip for each question, whereas the
            // question cards above have a file each.
            model.answCardAnimPath = at.anim("answ_card_1~6/answ_card_1~6");
            model.feedbackAnimPath = at.anim("synthetise/synthetise");
            // Entry q - 1 is the card that answers question q: question 2 is answered by card 4.
            // Each card is used once, as a placed card leaves the row.
            model.rightNos = {1, 4, 2, 3, 6, 5};
            for (const char* line :
                 {"34、游乐场卡牌正确放置", "36、冰淇淋掉地上卡牌正确放置", "38、收到喜欢的礼物卡牌正确放置",
                  "40、突然出现老虎卡牌正确放置", "42、被篮球狠狠砸中卡牌正确放置", "44、闻到臭臭的垃圾卡牌正确放置"}) {
                // These lines are in the order of the questions, since onDragEnd takes entry q -
                // 1.
                model.rightFeedbackSoundList.push_back(at.audio(std::string("你能感觉到吗：") + line));
            }
            // These words are in the order of the cards in the row, not of the questions.
            for (const char* word : {"开心", "惊喜", "害怕", "伤心", "恶心", "生气"}) {
                model.cardClickSoundList.push_back(at.audio(word));
            }
            // The same six words in the order of the questions. They must agree with rightNos:
            // question 2 says 伤心, which is also the word of card 4, and question 5 says 生气, the
            // word of card 6. A change to one list means a change to the others.
            for (const char* word : {"开心", "伤心", "惊喜", "害怕", "生气", "恶心"}) {
                model.quesClickSoundList.push_back(at.audio(word));
            }
            return model;
        }();
        return cfg;
    }
};

}  // namespace

TopicPages sePages() {
    // Each quiz follows the page that teaches its subject. The quizzes also state their own place
    // through getTopicGamePageIndex, so look there too when changing this order.
    return topicPages<kIntro, SEG1I, SEG1Q, SEG2I, SEG2Q>();
}

}  // namespace lumo
