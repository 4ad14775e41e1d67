/*
 * Turns a tune in ABC notation into sound: abc2midi makes a MIDI file of it, fluidsynth plays that
 * to a WAV file, and the result is loaded as a wave. The length in seconds is worked out
 * separately from the MIDI file's ticks and tempos. The programs hand over their results through
 * files in a temporary directory, so each step needs the one before.
 */
#include "Tune.h"

#include <map>

#include "Cache.h"
#include "Places.h"
#include "Process.h"

namespace lumo::bake {
namespace {

// Reads of a MIDI file only how long it plays.
class MidiClock {
public:
    explicit MidiClock(std::string bytes) : bytes(std::move(bytes)) {}

    double seconds() {
        // The ticks per beat follow the header's tag, length, format and track count, which take 4
        // + 4 + 2 + 2 bytes.
        at = 12;
        const long ticksPerBeat = fixed(2);
        long end = 0;
        while (at < bytes.size()) end = std::max(end, readTrack());
        // abc2midi ends a track a few ticks after its last bar.
        const long grid = ticksPerBeat / 4;
        // Rounds to the nearest quarter of a beat: at 480 ticks per beat the grid is 120, and 1923
        // becomes 1920.
        end = (end + grid / 2) / grid * grid;

        double microseconds = 0;
        // Goes backwards, each tempo lasting until the next one. With 480 ticks per beat, an end
        // at 1920 and tempos of 500000 at 0 and 250000 at 960, the stretches take 0.5 and 1
        // seconds.
        for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
            if (tempo->first >= end) continue;
            microseconds += double(end - tempo->first) * double(tempo->second) / double(ticksPerBeat);
            end = tempo->first;
        }
        return microseconds / 1e6;
    }

private:
    long readTrack() {
        constexpr int meta = 0xff, setTempo = 0x51, system = 0xf0, programChange = 0xc0, pitchBend = 0xe0;
        at += 4;
        const size_t size = fixed(4);
        const size_t end = at + size;
        long tick = 0;
        long status = 0;
        while (at < end) {
            tick += variable();
            // A byte without the high bit is already data, and the previous status goes on.
            if (bytes.at(at) & 0x80) status = fixed(1);
            if (status < system) {
                at += status >= programChange && status < pitchBend ? 1 : 2;
                continue;
            }
            // Only a meta event has a type byte before its length, so it is read only then.
            const bool isTempo = status == meta && fixed(1) == setTempo;
            const long length = variable();
            if (isTempo) {
                tempos[tick] = fixed(length);
            } else {
                at += length;
            }
        }
        return tick;
    }

    long fixed(long count) {
        // The high byte comes first. at() throws if the file ends too early.
        long value = 0;
        while (count-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at++));
        return value;
    }

    long variable() {
        long value = 0;
        for (long byte = 0x80; byte & 0x80;) {
            byte = fixed(1);
            // Seven bits per byte, with the high bit set on all but the last: 0x81 0x48 is 128 +
            // 72 = 200.
            value = value << 7 | (byte & 0x7f);
        }
        return value;
    }

    std::string bytes;
    size_t at = 0;
    std::map<long, long> tempos = {{0, 500000}};  // microseconds to the beat, by tick
};

// abc2midi succeeds whatever it has had to say.
void checkReport(const std::string& report, const SourceFile* file) {
    constexpr std::string_view lead = "Error in line-char ";
    for (const std::string& line : split(report, "\n")) {
        if (!line.starts_with(lead)) continue;
        const std::string reason = "broken ABC:" + line.substr(line.find(':') + 1);
        // atoi stops at the first character that is no digit, which leaves the line number.
        if (file) throw Error({file, std::atoi(line.c_str() + lead.size())}, reason);
        throw std::runtime_error(reason);
    }
}

}  // namespace

Tune playTune(const std::string& abc, const SourceFile* file, int channels) {
    const TempDirectory temp;
    writeFile(temp / "tune.abc", abc + "\n");
    checkReport(run({"abc2midi", temp / "tune.abc", "-o", temp / "tune.mid"}), file);
    if (!std::filesystem::exists(temp / "tune.mid")) throw std::runtime_error("broken ABC: it needs X: and K: lines");
    // Unpacking only the instruments that play takes a fraction of the time.
    run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", std::to_string(Wave::rate), "-O", "float",
         "-F", temp / "tune.wav", places::soundFont, temp / "tune.mid"});
    // The length is taken from the notes, as the sound may ring on after the last one.
    return {Wave::fromSox(temp / "tune.wav", {}, channels), MidiClock(readFile(temp / "tune.mid")).seconds()};
}

}  // namespace lumo::bake
