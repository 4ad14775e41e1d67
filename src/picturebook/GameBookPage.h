#pragma once

#include "book/BookPage.h"
#include "core/guide/TipsEventType.h"
#include "core/sound/PublickSoundsController.h"
#include "picturebook/AnimatorValue.h"
#include "picturebook/GameBookManager.h"

namespace lumo {

/// Not started, started, replaying, over.
enum class PageState { Awake, Ones, Many, Over };

/// A title card. The manager hands one to each page of the open spread.
class GameTitle : public Component {
public:
    Ref<Animator> startBtn;
    Ref<Animator> title;
    /// Carries the page's lettering; a tap on it says the title again.
    ObjectRef text;

    void fields(Fields& field) override;
};

/// Pages 2 to 5 of a picture book. A second after it first becomes current it starts by itself and runs its intro with
/// input off; it ends with `GameOver`. See "A picture book" in docs/pages.md.
///
/// `PageAwake` runs in the first frame after the spread is shown. So on a left page it comes *after* `PageStart`, and
/// on a right page long before it.
class GameBookPage : public BookPage {
public:
    void PageAwake() override;
    void PageStart() override;

    /// Records the page, and after `waitTime` shows the reward and the way on. It counts once, and only for the current
    /// page; a quiz that ends while the child looks at its left page is ended on the return.
    virtual void GameOver(float waitTime);
    /// The replay. An override resets its game if `state` is `Over`, and then calls this.
    virtual void RefreshGame();

    /// Call it at a quiz's last right action: the page takes no more touches until the replay, and cannot be turned
    /// until `GameOver` has run. A page that polls the pointer asks `gameClosed`.
    void closeGame();
    bool gameClosed() const { return m_closed; }

    /// The page's guide has not been played yet.
    bool guiding() const;
    bool isCurrent() const;
    /// Current, and not behind the stone view.
    bool inView() const;
    /// Does not wait at all if it is.
    Routine untilInView() const;

    // The sounds of the book's `SoundController` and the shared ones. They sound only while this page is current.
    template <class SoundType>
    void play(SoundType type, SoundPlayType playType = SoundPlayType::Overlap) {
        sounds<SoundType>().PlaySoundOnce(this, type, playType);
    }
    template <class SoundType>
    void play(SoundType type, int index, SoundPlayType playType = SoundPlayType::Overlap) {
        sounds<SoundType>().PlaySoundOnce(this, type, index, playType);
    }
    template <class SoundType>
    void stop(SoundType type) {
        sounds<SoundType>().StopSound(type);
    }

    // For the manager.
    void takeTitleCard(Ref<GameTitle> card);
    /// The card is moving on: takes the lettering back.
    void onPageUnabled();
    /// The page has become current, or the stone view has closed over it.
    void onBackInView();

    PageState state = PageState::Awake;
    TipsEventType curPageTipsEventType = TipsEventType::None;
    /// Follows from the page's place in the book.
    PagePosType selfPageType = PagePosType::Left;
    /// The space bar calls `RefreshGame`: for left pages, which have no replay button.
    bool replayOnSpace = false;

    void fields(Fields& field) override;
    /// Answers "GameOver". A `ClipRelay` brings the calls of clips further down.
    bool onClipCall(std::string_view name, float argument) override;
    void affect(DrawState& drawState, Painter&) override;

protected:
    /// Sets `curPageTipsEventType`, and `replayOnSpace` if wanted.
    virtual void initPageInfo() {}
    virtual void StartBtnOnClick();
    /// The intro; most begin with `co_await introTitle(...)`. Input returns at its end, unless a window is running.
    virtual Routine IEStartBtnOnClick();
    /// Also runs on a tap on the title. Most pages call `sayTitle`.
    virtual void PlayTitleSound() {}
    /// The page's own controls: off at first while the guide is to come, on when it is done.
    virtual void setBtnsEnable(bool /*enable*/) {}
    /// After an input window, while the guide has not been played: shows the hand and frees the guided control.
    virtual void guideStep(int /*tipsIndex*/) {}
    /// After an input window, once the guide has been played.
    virtual void freeStep(int /*tipsIndex*/) {}
    virtual void onFinshiGuide() {}

    /// An input window: input is off for `waitTime` seconds (untouched for 0), and then comes `guideStep` (not for
    /// `kNoStep`) or `freeStep`. Input returns when the last of overlapping windows ends, even if this routine is
    /// stopped. Await it, or start it with `GameInputControll`.
    virtual Routine IEGameInputControll(int tipsIndex, float waitTime);
    void GameInputControll(int tipsIndex, float waitTime) { startRoutine(IEGameInputControll(tipsIndex, waitTime)); }
    static constexpr int kNoStep = -1;

    /// Waits for the title card, calls `PlayTitleSound` and waits `voiceTime`.
    Routine introTitle(float voiceTime);
    /// Plays the title's voice inside an input window of `lockTime`.
    template <class SoundType>
    void sayTitle(SoundType type, float lockTime, SoundPlayType playType = SoundPlayType::Overlap) {
        GameInputControll(kNoStep, lockTime);
        play(type, playType);
    }

    /// The guided action is done: records the guide, and frees the title, the page-turn button and the controls.
    void finishGuide();
    /// Switches input at once, whatever windows are running. Prefer a window, which cannot be left shut.
    void setInputEnable(bool enable) const;
    /// This page's page-turn button, and the side tabs.
    void setTurnEnable(bool enable) const { book().enableUISwitchBtn(enable, selfPageType); }
    void setTitleEnable(bool enable) const { setTrigger(gameTitle->text, enable); }

    /// Whether a control takes touches.
    static void setTrigger(ObjectRef control, bool enable);
    static void setTriggers(const std::vector<ObjectRef>& controls, bool enable);
    static void pointAt(ObjectRef control);
    static void hideHand();

    /// The guide of a quiz of two signs and OK: the first sign, the second, the first again, then OK. Only the control
    /// of the step takes touches; the hand points at `firstAt` or `secondAt`, where the signs stand.
    enum SignGuideStep { ChooseFirst, ChooseSecond, ChooseFirstAgain, PressOK };
    static void signGuideStep(int step, ObjectRef first, ObjectRef second, ObjectRef ok, ObjectRef firstAt,
                              ObjectRef secondAt);
    static GameBookManager& book() { return *GameBookManager::ins; }
    template <class SoundType>
    static SoundController<SoundType>& sounds() {
        return *SoundController<SoundType>::ins;
    }

    void onAwake() override;
    /// A page shown ahead of its spread, such as under a turning leaf, wakes once it has its title card.
    void onStart() override;

    Ref<GameTitle> gameTitle;
    /// The page's children of these names, unless the layout says otherwise.
    ObjectRef game;
    ObjectRef gamebg;

private:
    void uiBeginDoGuide();
    Routine ShowOrder();
    Routine runIntro();
    /// Saves the page, and with it the book's stone if that is won now, which it reports.
    bool recordProgress() const;
    Routine IEGameOver(float waitTime);
    Routine showReward(OverAmimType type);
    void offerWayOn();
    void AwesomeShow();

    ObjectRef imgTitleTxt;
    bool m_closed = false;
    bool m_ending = false;
    bool m_endOnReturn = false;
    bool m_awakeOnCard = false;
};

}  // namespace lumo
