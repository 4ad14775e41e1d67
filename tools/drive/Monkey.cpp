#include "drive/Monkey.h"

#include <algorithm>
#include <array>

namespace lumo {

Monkey::Monkey(Harness& harness, MonkeyOptions options)
    : m_harness(harness), m_options(std::move(options)), m_random(m_options.seed) {}

std::string Monkey::run(float seconds) {
    m_knownErrors = m_harness.errors.size();
    m_lastInput = m_lastOffer = m_harness.time();
    const double end = m_harness.time() + seconds;
    const auto over = [&] { return m_harness.time() >= end || (m_options.until && m_options.until()); };
    while (problem().empty() && !over()) {
        act(look());
        if (m_harness.platform().system().quitRequested()) m_harness.restart();
    }
    // Whatever the last touches set off must end with a way on too.
    for (look(); problem().empty() && m_lastOffer < m_harness.time(); look()) m_harness.wait(0.25f);

    if (problem().empty()) return {};
    return problem() + " (seed " + std::to_string(m_options.seed) + ", page " + std::to_string(m_harness.app().page) +
           ", at " + std::to_string(static_cast<int>(m_harness.time())) + " s)";
}

std::vector<Target> Monkey::look() {
    std::vector<Target> targets = m_harness.targets();
    if (m_harness.inputOn()) m_lastInput = m_harness.time();
    if (m_harness.inputOn() && !targets.empty()) m_lastOffer = m_harness.time();
    return targets;
}

std::string Monkey::problem() const {
    if (m_harness.errors.size() > m_knownErrors) return "error logged: " + m_harness.errors[m_knownErrors];
    if (m_harness.time() - m_lastInput > m_options.patience) return "input did not come back";
    if (m_harness.time() - m_lastOffer > m_options.patience) return "nothing is left to touch";
    return {};
}

void Monkey::act(const std::vector<Target>& targets) {
    // Drawn only when asked for, so that a seed plays as before without them.
    if (m_options.restarts > 0 && chance(m_options.restarts)) return m_harness.restart();
    if (m_options.typing > 0 && chance(m_options.typing)) typeSomething();
    if (m_options.followHand > 0 && m_harness.hand() && chance(m_options.followHand)) return followHand(targets);
    const Vec2 from = pickPoint(targets, 0.75f);
    const bool draggable = std::ranges::any_of(targets, [&](const Target& t) { return t.drag && t.at == from; });
    if (avoids(from, targets)) {
        m_harness.frame();
    } else if (chance(draggable ? 0.7f : 0.15f)) {
        const Vec2 to = pickPoint(targets, 0.3f);
        m_harness.drag(from, to, between(0.03f, 0.8f));
    } else {
        m_harness.tap(from);
    }
    // Mostly a flurry; now and then long enough for an animation to end or a hint to come.
    const float longestPause = chance(0.02f) ? 12 : chance(0.3f) ? 1.5f : 0.15f;
    m_harness.wait(between(0, longestPause));
}

void Monkey::followHand(const std::vector<Target>& targets) {
    const Vec2 hand = *m_harness.hand();
    std::vector<Vec2> pieces;
    for (const Target& target : targets) {
        if (target.drag && !target.box.contains(hand)) pieces.push_back(target.at);
    }
    // A hand over something that drags, or far from all that does, asks for a tap; else a piece may be brought to it.
    if (pieces.empty() || chance(0.5f)) {
        m_harness.tap(hand);
    } else {
        m_harness.drag(pieces[m_random() % pieces.size()], hand, between(0.2f, 0.8f));
    }
    m_harness.wait(between(0, 1.5f));
}

void Monkey::typeSomething() {
    using Key = InputEvent::Key;
    // Letters, Chinese, a character outside the basic plane, blanks only, and more than any field takes.
    static constexpr std::array kTexts{"a",   "lumo", "小明",
                                       "🐟鱼", "  ",   "长长长长长长长长长长长长长长长长长长长长长长长长"};
    static constexpr std::array kKeys{Key::Backspace, Key::Return, Key::Space};
    if (chance(0.5f)) {
        m_harness.type(kTexts[m_random() % kTexts.size()]);
    } else {
        m_harness.key(kKeys[m_random() % kKeys.size()]);
    }
}

bool Monkey::avoids(Vec2 point, const std::vector<Target>& targets) const {
    return std::ranges::any_of(targets, [&](const Target& target) {
        const auto inPath = [&](const std::string& part) { return target.path.find(part) != std::string::npos; };
        return target.box.contains(point) && std::ranges::any_of(m_options.avoid, inPath);
    });
}

float Monkey::between(float low, float high) {
    return std::uniform_real_distribution(low, high)(m_random);
}

Vec2 Monkey::pickPoint(const std::vector<Target>& targets, float shareOnTargets) {
    if (!targets.empty() && chance(shareOnTargets)) return targets[m_random() % targets.size()].at;
    const Vec2 window = m_harness.platform().display().size;
    return {between(0, window.x), between(0, window.y)};
}

}  // namespace lumo
