/*
 * Checks which sounds play, stop, pause and report back through the app's effect player, its event
 * player, the shared cues and the background music. The tests start sounds through one of these,
 * let time pass, and then ask whether a path is playing or compare the list of sounds started.
 * Both players share the app that CoreTest has started.
 */
#include "CoreTest.h"
#include "core/app/AppHooks.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/PublickSoundsController.h"
#include "core/sound/SoundUtils.h"

namespace lumo {
namespace {

constexpr char kSea[] = "audio/anim/common.sea";
constexpr char kWind[] = "audio/anim/common.wind";
constexpr char kRain[] = "audio/anim/common.rain";

class Sound : public CoreTest {
protected:
    // Bound when the fixture is built, after its base has started the app.
    AAudioMgr& effects = AAudioMgr::getInstance();
    SoundManager& events = *SoundManager::Ins;
    PublickSoundsController& shared = *PublickSoundsController::Ins;
};

TEST_F(Sound, AnOnlyEffectSparesTheBackgroundAndWhatItCutsOffStillCompletes) {
    double completedAt = 0;
    const double start = play.time();
    effects.playSound(kSea, AAudioMgr::SOUND_TYPE_BG, {}, {}, true);
    effects.playSound(kWind, AAudioMgr::SOUND_TYPE_OVERLAP, &app(), [&] { completedAt = play.time(); });
    effects.playSound(kRain, AAudioMgr::SOUND_TYPE_ONLY);
    EXPECT_FALSE(effects.isPlaying(kWind));
    play.wait(20);
    EXPECT_TRUE(effects.isPlaying(kSea));
    // The rain cuts the wind off at once, but the wind's callback still comes when its full length
    // would have passed, so whoever waits for it goes on as usual.
    EXPECT_NEAR(completedAt - start, effects.getSoundDuration(kWind), 0.03);
}

TEST_F(Sound, AnEffectThatCannotPlayCallsBackInTheNextFrame) {
    int calls = 0;
    const auto request = [&](const char* path) {
        return effects.playSound(path, AAudioMgr::SOUND_TYPE_OVERLAP, &app(), [&] { ++calls; });
    };
    EXPECT_GT(request(kWind), 0);
    // The same effect asked for again at once is refused with 0, as is a missing one. Both
    // callbacks are put off to the next frame, so none runs inside the call itself. A tenth of a
    // second later the wind is accepted again.
    EXPECT_EQ(request(kWind), 0);
    EXPECT_EQ(request("audio/none"), 0);
    EXPECT_EQ(calls, 0);
    play.wait(0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_GT(request(kWind), 0);
    EXPECT_THAT(takeErrors(), ElementsAre("无法加载资源:audio/none!"));
}

TEST_F(Sound, OnlyEventsCutEachOtherOffAndASecondPauseForgetsNothing) {
    events.PlaySoundOnce(kSea, SoundPlayType::Overlap);
    events.PlaySoundOnce(kWind, SoundPlayType::Only);
    events.PlaySoundOnce(kRain, SoundPlayType::Only);
    events.PlaySoundOnce("short");
    AlertWndTools::openSysSettingWnd();
    // A second pause on top of the settings window's own. It finds nothing playing and must not
    // replace the list of what to resume.
    events.PauseAll();
    play.wait(10);
    EXPECT_FALSE(events.IsPlaying(kSea));
    play.tap("btnClose");
    EXPECT_TRUE(events.IsPlaying(kSea));
    EXPECT_TRUE(events.IsPlaying(kRain));
    EXPECT_FALSE(events.IsPlaying(kWind));
}

TEST_F(Sound, InTheGameSceneOnlyThePageOnScreenIsHeardAndLeavingSilencesIt) {
    enter(SCENE_TYPE_GAME);
    const Ref<Component> current = box("current")->add<Blocker>();
    // Tells the game scene which page is on screen. A voice asked for by the component beside it
    // is dropped.
    AppHooks::getInstance().currentPage = [=] { return current; };
    shared.PlayTavotVoice(box("beside")->add<Blocker>(), 1);
    EXPECT_THAT(play.sounds, IsEmpty());
    shared.PlayTavotVoice(current, 1);
    EXPECT_TRUE(events.IsPlaying(shared.path(PublicSoundType::TavotVoice)));
    enter(SCENE_TYPE_MAIN);
    EXPECT_FALSE(events.IsPlaying(shared.path(PublicSoundType::TavotVoice)));
}

TEST_F(Sound, EverySharedCueIsInThePack) {
    // One path for each cue up to Nahui, whose value is the last index. A cue without a path would
    // be looked up past the end of the list.
    ASSERT_EQ(shared.SoundPaths.size(), static_cast<size_t>(PublicSoundType::Nahui) + 1);
    for (const std::string& path : shared.SoundPaths) events.PlaySoundOnce(path);
    for (const auto cue :
         {SoundUtils::playClickSound, SoundUtils::playWndClose, SoundUtils::playDrag, SoundUtils::playDragEnd})
        cue();
    EXPECT_EQ(play.sounds.size(), shared.SoundPaths.size() + 4);
}

TEST_F(Sound, TheMusicFollowsTheChoiceOnceItMayStart) {
    GameGloble& globals = GameGloble::Ins();
    globals.bgmName = BGMType::GamePage;
    // A choice made before the music may start plays nothing.
    play.frame();
    globals.isStartBGM = true;
    using enum BGMType;
    for (const BGMType choice : {FrontPage, FrontPage, None, FrontPage, StonePage, GamePage}) {
        globals.bgmName = choice;
        play.wait(1);
    }
    // Six choices start three tracks: the repeated front page does not start again, nor does the
    // same track after None.
    EXPECT_THAT(play.sounds, ElementsAre("event:/BGM/mainBGM", "event:/BGM/stoneBGM", "event:/BGM/LifeBGM"));
}

}  // namespace
}  // namespace lumo
