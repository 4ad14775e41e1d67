#pragma once

#include <random>

#include "drive/Harness.h"

namespace lumo {

struct MonkeyOptions {
    unsigned seed = 1;
    /// The longest that input may stay off, and that no target may be on offer, in seconds.
    float patience = Harness::kPatience;
    /// Targets whose path holds one of these are left alone, as when the monkey is to stay on one page.
    std::vector<std::string> avoid;
    /// Ends the run early.
    std::function<bool()> until;
    /// Chances, at each move, of typing a short text or pressing a key, and of ending the app and launching it again,
    /// as a child who has found the keyboard or closed the app would. Off, a seed plays as it did without them.
    float typing = 0;
    float restarts = 0;
    /// The chance, at each move, of doing what the guide hand shows: a tap where it points, or a drag there.
    float followHand = 0;
};

/// Taps and drags at random, on targets and anywhere, whether or not the app is ready for it.
class Monkey {
public:
    explicit Monkey(Harness& harness, MonkeyOptions options = {});

    /// What went wrong: an error line, input that stayed off, or nothing left to touch. Empty if all went well.
    [[nodiscard]] std::string run(float seconds);

private:
    /// Notes what the child could do now, and returns the targets.
    std::vector<Target> look();
    void act(const std::vector<Target>& targets);
    void typeSomething();
    void followHand(const std::vector<Target>& targets);
    std::string problem() const;
    bool avoids(Vec2 point, const std::vector<Target>& targets) const;
    float between(float low, float high);
    bool chance(float probability) { return between(0, 1) < probability; }
    Vec2 pickPoint(const std::vector<Target>& targets, float shareOnTargets);

    Harness& m_harness;
    MonkeyOptions m_options;
    std::mt19937 m_random;
    std::size_t m_knownErrors = 0;
    double m_lastInput = 0;
    double m_lastOffer = 0;
};

}  // namespace lumo
