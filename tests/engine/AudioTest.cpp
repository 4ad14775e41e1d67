/*
 * Tests sound playback on a recording device in place of a real one, with a small pack written for
 * each test. Time passes only through audio.update(), so lengths are exact and nothing has to be
 * waited for. An AudioSource plays a sound by name, while an AudioEvent picks one of its variants
 * from its parameters when it starts; both reach the device as bytes that spell the sound's name.
 * The last test leaves this setup and opens the real speaker with sounds from the app's pack.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Speaker.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps what would be heard now; each sound's bytes are its name.
struct ListeningDevice : AudioDevice {
    // Voices count up from 1, so 0 is left to mean that nothing has started. A voice stays in the
    // map until stop() is called: a sound that has run out is still heard here unless Audio stops
    // it.
    Voice start(std::vector<std::uint8_t> bytes, float, bool) override {
        voices[++last] = {bytes.begin(), bytes.end()};
        return last;
    }
    void stop(Voice voice, bool) override { voices.erase(voice); }

    std::string heard() const {
        std::string names;
        for (const auto& [voice, name] : voices) names += name;
        return names;
    }

    std::map<Voice, std::string> voices;
    Voice last = 0;
};

class AudioTest : public testing::Test {
protected:
    // Called while the fixture's members are being set up, so it may use only dir and log, which
    // are declared before pack.
    Pack makePack() {
        PackWriter writer;
        writer.add(AssetKind::Sound, "a", {{"seconds", 1}}, std::vector<std::uint8_t>{'a'});
        writer.add(AssetKind::Sound, "b", {{"seconds", 2}}, std::vector<std::uint8_t>{'b'});
        const auto event = [&](const char* path, const char* json) {
            writer.add(AssetKind::AudioEvent, path, nlohmann::json::parse(json));
        };
        // With index 1, isRightInt picks "b" at 1 and "a" at 0. With isRightInt 1 and any other
        // index, no variant fits.
        event("event:/line", R"({"variants": [{"when": {"index": 1, "isRightInt": 1}, "sound": "b"},
                                              {"when": {"isRightInt": 0}, "sound": "a"}]})");
        event("event:/music", R"({"loop": true, "variants": [{"sound": "a"}]})");
        event("event:/maybe", R"({"optional": true, "variants": [{"when": {"index": 3}, "sound": "a"}]})");
        writer.write(dir / "pack");
        return Pack(dir / "pack");
    }

    TempDir dir;
    LogCapture log;
    Pack pack = makePack();
    ListeningDevice device;
    // Comes last because it is built on device and pack; it is also destroyed first, while both
    // still exist.
    Audio audio{device, pack};
};

TEST_F(AudioTest, ASourceLastsItsLengthNotCountingPauses) {
    AudioSource source(audio, "a");
    source.play();
    // Sound "a" lasts 1 second. 0.75 + 0.2 = 0.95 still plays and another 0.1 ends it; the 5
    // seconds spent paused do not count.
    audio.update(0.75f);
    source.pause();
    audio.update(5);
    EXPECT_TRUE(source.paused());
    source.resume();
    audio.update(0.2f);
    EXPECT_TRUE(source.playing());
    audio.update(0.1f);
    EXPECT_FALSE(source.playing());
    // Resuming applies to a paused source only, and must not start a finished one again.
    source.resume();
    EXPECT_FALSE(source.playing());
}

TEST_F(AudioTest, ALoopGoesOnUntilItsEventIsReplacedOrDestroyed) {
    {
        AudioEvent music(audio, "event:/music");
        music.start();
        // Well past the sound's 1 second, so only looping can keep it going.
        audio.update(7.5f);
        music.setPaused(true);
        EXPECT_EQ(music.state(), AudioEvent::State::Playing);
        // "b" is the name of a sound, not of an event, and is played directly. Assigning over the
        // running event must stop its voice, so "b" alone is heard, and leaving the block stops
        // that too.
        music = AudioEvent(audio, "b");
        music.start();
        EXPECT_EQ(device.heard(), "b");
    }
    EXPECT_EQ(device.heard(), "");
}

TEST_F(AudioTest, ParametersPickTheVariantAtEachStart) {
    std::vector<std::string> started;
    audio.onStarted = [&](const std::string& name) { started.push_back(name); };
    AudioEvent line(audio, "event:/line");
    // isRightInt is not set yet and counts as 0, so the second variant fits and "a" plays.
    line.setParameter("index", 1);
    line.start();
    EXPECT_EQ(device.heard(), "a");
    line.setParameter("isRightInt", 1);
    // The new value takes effect at this start, which also replaces the running voice: "b" is
    // heard, not "ab". It lasts 2 seconds, so it plays on at 1.5 and has ended at 2.1.
    line.start();
    EXPECT_EQ(device.heard(), "b");
    audio.update(1.5f);
    EXPECT_EQ(line.state(), AudioEvent::State::Playing);
    audio.update(0.6f);
    EXPECT_EQ(line.state(), AudioEvent::State::Stopped);
    // Listeners are told the event's name, not the sound that was picked.
    EXPECT_THAT(started, ElementsAre("event:/line", "event:/line"));
}

TEST_F(AudioTest, WhatIsMissingIsSilentAndLoggedUnlessOptional) {
    AudioEvent(audio, "event:/maybe").start();
    AudioEvent(audio, "event:/nothing").start();
    AudioSource(audio, "c").play();
    AudioEvent line(audio, "event:/line");
    // index is still unset, so neither variant of the line fits.
    line.setParameter("isRightInt", 1);
    line.start();
    EXPECT_EQ(device.last, 0u);
    // Three errors for four attempts: "event:/maybe" has no fitting variant either, but is marked
    // optional.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("event:/nothing"), HasSubstr("sound: c"), HasSubstr("no variant")));
}

// The speaker keeps its own copy of what it streams, and says when it cannot decode it.
TEST(Speaker, StreamsTheBytesItIsGiven) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const LogCapture log;
    const std::unique_ptr<AudioDevice> speaker = openSpeaker();
    const Pack app(programDirectory() / "lumo.pack");
    const std::vector<std::string> sounds = app.keys(AssetKind::Sound);
    ASSERT_FALSE(sounds.empty());
    // The sound is whichever key comes first, so the test does not depend on one name in the pack.
    const AudioDevice::Voice voice = speaker->start(app.copy(app.blob(AssetKind::Sound, sounds.front())), 1, false);
    EXPECT_NE(voice, 0u);
    // A hundred equal bytes are no sound file. Failure shows as voice 0 and one logged error, not
    // as an exception.
    EXPECT_EQ(speaker->start(std::vector<std::uint8_t>(100, 1), 1, false), 0u);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot be decoded")));
    speaker->stop(voice, false);
}

}  // namespace
}  // namespace lumo
