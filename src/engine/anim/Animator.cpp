/*
 * Plays an Animation on an object as a state machine with one current state for each layer. In
 * every frame each layer first chooses its state from parameters and triggers, then moves its
 * playhead; the layers together give one pose, and the events they passed are fired last. The
 * animation is loaded on first need, which is why the public calls go through ready(). Animators
 * with the same key share one loaded animation.
 */
#include "engine/anim/Animator.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/pack/Pack.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(Animator);

namespace {

struct Animators {
    std::function<void(const std::string&)> soundPlayer;
    // Weak, so an animation goes with its last user; the entry stays behind and is filled again at
    // the next load.
    std::map<std::string, std::weak_ptr<const Animation>> loaded;
};

Animators& shared() {
    return Engine::get().state<Animators>();
}

bool compare(float left, const std::string& comparison, float right) {
    if (comparison == "<") return left < right;
    if (comparison == ">") return left > right;
    // Any word other than the three known ones tests for unequal: it holds for 1 and 2 and fails
    // for 1 and 1.
    return (left == right) == (comparison == "==");
}

}  // namespace

void Animator::setSoundPlayer(std::function<void(const std::string&)> player) {
    shared().soundPlayer = std::move(player);
}

void Animator::fields(Fields& field) {
    field("data", m_key, FieldKind::Animator);
    field("targets", m_targets);
}

void Animator::adopt(const std::string& key, const std::shared_ptr<const Animation>& animation) {
    // Even where one of that key is in use: it may go before the next is loaded, and this one is held until then.
    shared().loaded[key] = animation;
}

std::map<std::string, std::shared_ptr<const Animation>, std::less<>> Animator::held() {
    std::map<std::string, std::shared_ptr<const Animation>, std::less<>> held;
    for (const auto& [key, entry] : shared().loaded) {
        // Entries whose animation has gone are passed over.
        if (std::shared_ptr<const Animation> animation = entry.lock()) held.emplace(key, std::move(animation));
    }
    return held;
}

bool Animator::ready() {
    if (m_animation || m_key.empty()) return m_animation != nullptr;
    std::weak_ptr<const Animation>& entry = shared().loaded[m_key];
    m_animation = entry.lock();
    if (!m_animation) {
        entry = m_animation = std::make_shared<Animation>(Engine::get().pack().meta(AssetKind::Animator, m_key));
    }
    // Calls ready() in turn, which ends at once because m_animation is already set.
    reset();
    return true;
}

void Animator::reset() {
    if (!ready()) return;
    // Comes before any state is entered, since choosing a clip may read the parameters.
    m_parameters = m_animation->parameters;
    m_triggers.clear();
    m_layers.clear();
    for (const Animation::Clip& clip : m_animation->clips) {
        // The first clip listed for a layer is its starting state. Clips on layers 0, 0 and 1
        // enter the first and the third. Layers must first appear in rising order without a gap,
        // or one is left without a state.
        if (clip.layer < static_cast<int>(m_layers.size())) continue;
        m_layers.resize(clip.layer + 1);
        enter(clip);
    }
}

void Animator::setFloat(std::string_view parameter, float value) {
    // Load first: the first load resets the parameters and would wipe out a value set before it.
    ready();
    m_parameters[std::string(parameter)] = value;
}

void Animator::setTrigger(std::string_view parameter) {
    ready();
    // Stays set until a transition that names it is taken, or until reset().
    m_triggers.emplace(parameter);
}

float Animator::getFloat(std::string_view parameter) {
    ready();
    // A set trigger reads as 1, even over a parameter of the same name; an unknown name reads as
    // 0.
    if (m_triggers.contains(parameter)) return 1;
    const auto found = m_parameters.find(parameter);
    return found == m_parameters.end() ? 0 : found->second;
}

Animator::Layer* Animator::layerAt(int layer) {
    return ready() && layer >= 0 && layer < static_cast<int>(m_layers.size()) ? &m_layers[layer] : nullptr;
}

void Animator::play(std::string_view state, float fraction) {
    const Animation::Clip* found = ready() ? m_animation->find(state) : nullptr;
    if (!found) return Log::error("no animator state " + std::string(state) + " on " + object()->path());
    enter(*found, fraction);
    // Shows the new state now rather than at the next onAnimate.
    if (running()) writePose();
}

void Animator::restart(int layer) {
    if (const Layer* found = layerAt(layer)) enter(*found->state);
}

std::string_view Animator::stateName(int layer) {
    return layerAt(layer) ? std::string_view(m_layers[layer].state->name) : "";
}

std::string_view Animator::stateTag(int layer) {
    return layerAt(layer) ? std::string_view(m_layers[layer].state->tag) : "";
}

float Animator::progress(int layer) {
    if (!layerAt(layer)) return 0;
    const Playhead& playhead = m_layers[layer].playhead;
    // A clip without length counts as finished.
    return playhead.clip()->length > 0 ? playhead.time() / playhead.clip()->length : 1;
}

float Animator::clipLength(std::string_view clip) {
    const Animation::Clip* found = ready() ? m_animation->find(clip) : nullptr;
    return found ? found->length : 0;
}

void Animator::enter(const Animation::Clip& state, float fraction) {
    const Animation::Clip* clip = clipOf(state);
    Layer& layer = m_layers.at(state.layer);
    layer.state = &state;
    // The state keeps its name and transitions while the playhead runs the picked clip, and either
    // of them can ask for a loop. A fraction of 0.5 in a clip of 2 seconds starts at 1.
    layer.playhead.start(clip, state.loop || clip->loop, fraction * clip->length);
}

// The first pattern that names an existing clip wins; if none does, the state is its own clip.
const Animation::Clip* Animator::clipOf(const Animation::Clip& state) {
    for (const std::string& pattern : state.pick) {
        if (const Animation::Clip* clip = m_animation->find(withParameters(pattern))) return clip;
    }
    return &state;
}

std::string Animator::withParameters(std::string pattern) {
    // Each parameter name in angle brackets gives way to its value: "hit<n>" with n at 2 becomes
    // "hit2", as %g prints no needless zeros. Every opening bracket needs its closing one.
    for (size_t open = pattern.find('<'); open != std::string::npos; open = pattern.find('<')) {
        const size_t length = pattern.find('>', open) - open;
        char number[32];
        std::snprintf(number, sizeof number, "%g", getFloat(pattern.substr(open + 1, length - 1)));
        pattern.replace(open, length + 1, number);
    }
    return pattern;
}

bool Animator::holds(const Animation::Transition& transition, const Layer& layer) {
    // A looping clip counts as done from the end of its first round on.
    if (transition.onlyWhenDone && !layer.playhead.done()) return false;
    bool triggered = false;
    for (const auto& condition : transition.conditions) {
        if (!compare(getFloat(condition.parameter), condition.comparison, condition.value)) return false;
        triggered = triggered || m_triggers.contains(condition.parameter);
    }
    // Only a trigger restarts the present state; a lasting condition would do so in every frame.
    return triggered || transition.to != layer.state->name;
}

// Makes at most one change for a layer in a frame. Transitions from any state come before the
// state's own, and within a list the first that holds wins.
void Animator::chooseState(int index) {
    Layer& layer = m_layers[index];
    for (const auto* transitions : {&m_animation->any, &layer.state->when}) {
        for (const Animation::Transition& transition : *transitions) {
            const Animation::Clip* to = holds(transition, layer) ? m_animation->find(transition.to) : nullptr;
            if (!to || to->layer != index) continue;
            // Triggers are used up only by a transition that is taken, so a layer with a higher
            // index no longer sees them in this frame.
            for (const auto& condition : transition.conditions) m_triggers.erase(condition.parameter);
            return enter(*to);
        }
    }
    // `next` must name an existing clip, as the result is dereferenced unchecked.
    if (layer.playhead.done() && !layer.state->next.empty()) return enter(*m_animation->find(layer.state->next));
    // A changed parameter may now pick another clip for the same state, which then starts from its
    // beginning.
    if (clipOf(*layer.state) != layer.playhead.clip()) enter(*layer.state);
}

void Animator::fire(const Animation::Event& event) {
    if (event.kind == Animation::Event::Kind::Sound) {
        if (!muted && shared().soundPlayer) shared().soundPlayer(event.name);
        return;
    }
    // Taken beforehand, since a handler may destroy the object before the message is written.
    const std::string where = object()->path();
    bool known = false;
    for (const Ref<Component>& component : object()->components<Component>()) {
        if (component && component->onClipCall(event.name, event.argument)) known = true;
    }
    if (!known) Log::error("nothing on " + where + " answers the clip call " + event.name);
}

void Animator::writePose() {
    // Starts from rest in every frame; otherwise Add and Mul tracks would pile up. Later layers
    // write over earlier ones, and the `always` loops come on top.
    m_pose = m_animation->rest;
    for (const Layer& layer : m_layers) layer.playhead.apply(m_pose);
    m_animation->applyAlways(m_age, m_pose);
    m_animation->write(m_pose, m_targets);
}

void Animator::onEnable() {
    // At once, or the drawing as it stands would flash up for a frame.
    if (ready()) writePose();
}

void Animator::onAnimate() {
    if (!ready()) return;
    // At speed 0 time stands still, yet states are still chosen and the pose is still written.
    const float dt = Time::delta() * speed;
    m_age += dt;
    std::vector<const Animation::Event*> events;
    for (size_t i = 0; i < m_layers.size(); ++i) {
        chooseState(static_cast<int>(i));
        const Playhead::Step step = m_layers[i].playhead.advance(dt);
        events.insert(events.end(), step.events.begin(), step.events.end());
    }
    writePose();
    // Fired only after all layers have moved and the pose is written, because a handler may play
    // another state or destroy the object. The pointers lead into the animation, not the layers,
    // so a change of state leaves them valid.
    for (const Animation::Event* event : events) {
        if (alive()) guarded([&] { fire(*event); });
    }
}

}  // namespace lumo
