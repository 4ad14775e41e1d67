/*
 * Shows one skeleton at a time from shared baked data: the first user of a key reads it, and later
 * ones find it through a map of weak pointers for as long as somebody holds it. `load` builds the
 * component's own parts and takes the clips from the shared data. The clip queries go through
 * `animation()`, which first does a load that `fields` has left to do. Each frame `onAnimate`
 * moves the playhead and reports its events, and `affect` works out the pose from that playhead.
 */
#include "engine/anim/Skeleton.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Painter.h"
#include "engine/pack/Pack.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layout.h"

namespace lumo {

LUMO_COMPONENT(Skeleton);

namespace {

/// A skeleton as baked, read once for all its users at a time. Its clips are kept only as read.
struct BakedSkeleton {
    // `animation` is declared first and so reads `from` while it is whole; the nodes are moved out
    // of it only afterwards. The order of the members must stay.
    explicit BakedSkeleton(nlohmann::json from)
        : animation(from), nodes(std::move(from.at("nodes"))), skins(from.value("skins", nlohmann::json::object())) {}

    Animation animation;
    nlohmann::json nodes;
    nlohmann::json skins;
};

struct BakedSkeletons {
    std::map<std::string, std::weak_ptr<const BakedSkeleton>, std::less<>> loaded;
};

std::shared_ptr<const BakedSkeleton> bakedSkeleton(const std::string& key) {
    std::weak_ptr<const BakedSkeleton>& entry = Engine::get().state<BakedSkeletons>().loaded[key];
    if (std::shared_ptr<const BakedSkeleton> shared = entry.lock()) return shared;
    auto made = std::static_pointer_cast<const BakedSkeleton>(Skeleton::readBaked(Engine::get().pack(), key));
    // For a key that the pack lacks the entry stays empty, so the next request asks the pack
    // again.
    entry = made;
    return made;
}

}  // namespace

// Leaves the shared map alone: entering the result there is up to `bakedSkeleton` and `adopt`. The
// `void` hides the type, so `nodesOf` and `adopt` may be given only pointers that came from here.
std::shared_ptr<const void> Skeleton::readBaked(const Pack& pack, const std::string& key) {
    nlohmann::json baked = pack.meta(AssetKind::Skeleton, key);
    return baked.is_null() ? nullptr : std::make_shared<const BakedSkeleton>(std::move(baked));
}

// `baked` must not be null, and the reference lasts only as long as `baked` is held.
const nlohmann::json& Skeleton::nodesOf(const std::shared_ptr<const void>& baked) {
    return static_cast<const BakedSkeleton*>(baked.get())->nodes;
}

void Skeleton::adopt(const std::string& key, const std::shared_ptr<const void>& baked) {
    // Even where one of that key is in use: it may go before the next is loaded, and this one is held until then.
    Engine::get().state<BakedSkeletons>().loaded[key] = std::static_pointer_cast<const BakedSkeleton>(baked);
}

// Entries whose skeleton has gone stay in the map and are skipped. The result owns what it lists.
std::map<std::string, std::shared_ptr<const void>, std::less<>> Skeleton::held() {
    std::map<std::string, std::shared_ptr<const void>, std::less<>> held;
    for (const auto& [key, entry] : Engine::get().state<BakedSkeletons>().loaded) {
        if (std::shared_ptr<const BakedSkeleton> baked = entry.lock()) held.emplace(key, std::move(baked));
    }
    return held;
}

bool Skeleton::load(const std::string& key) {
    if (m_animation && key == m_key) return true;

    // The old parts go last, so that pictures which both skeletons use are not decoded again.
    const ObjectRef old = m_parts.empty() ? ObjectRef{} : m_parts.front();
    const std::shared_ptr<const BakedSkeleton> shared = bakedSkeleton(key);
    // An unknown key leaves the component without one, so `animation()` does not try to load it
    // again at every call.
    m_key = shared ? key : "";
    m_loopName.clear();
    m_animation.reset();
    m_playhead = {};
    m_parts.clear();
    m_skins.clear();
    if (shared) {
        // Points at the animation but shares ownership of the whole baked skeleton, so this member
        // keeps the weak entry in the map usable for others.
        m_animation = std::shared_ptr<const Animation>(shared, &shared->animation);
        m_parts = Layout::build(shared->nodes, object());
        m_parts.front()->sealed = true;
        m_parts.front()->setSiblingIndex(0);
        for (const auto& [name, parts] : shared->skins.items()) m_skins.emplace_back(name, parts);
        // The skin may have been chosen before these parts existed, so it is applied to them now.
        setSkin(m_skin);
    }
    if (old) old->destroy();
    return shared != nullptr;
}

const Animation* Skeleton::animation() {
    if (!m_animation && !m_key.empty()) {
        // `load` clears `m_loopName`, so the name is kept here and the loop is started once the
        // clips are there.
        const std::string loopName = m_loopName;
        load(std::string(m_key));
        if (!loopName.empty() && !play(loopName, true)) Log::error("no clip " + loopName + " in " + m_key);
    }
    return m_animation.get();
}

std::vector<std::string> Skeleton::clipNames() {
    std::vector<std::string> names;
    if (!animation()) return names;
    for (const Animation::Clip& clip : m_animation->clips) names.push_back(clip.name);
    return names;
}

// Loads if need be, so after a true result `duration` and `play` can use `m_animation` directly.
bool Skeleton::hasClip(std::string_view name) {
    return animation() && m_animation->find(name);
}

float Skeleton::duration(std::string_view name) {
    return hasClip(name) ? m_animation->find(name)->length : 0;
}

bool Skeleton::play(std::string_view name, bool loop) {
    if (!hasClip(name)) return false;
    m_playhead.start(m_animation->find(name), loop);
    // Only a loop is remembered; after a one-shot, a copy starts at rest.
    m_loopName = loop ? std::string(name) : "";
    return true;
}

void Skeleton::setSkin(std::string name) {
    m_skin = std::move(name);
    if (m_skins.empty()) return;
    auto chosen = ranges::find_if(m_skins, [&](const auto& skin) { return skin.first == m_skin; });
    if (chosen == m_skins.end()) chosen = m_skins.begin();
    // With skins a = {1, 2} and b = {2, 3} and b chosen, part 1 is hidden and parts 2 and 3 are
    // shown. Parts that no skin lists are left as they are.
    for (const auto& skin : m_skins) {
        for (size_t part : skin.second) m_parts.at(part)->setActive(ranges::count(chosen->second, part) > 0);
    }
}

void Skeleton::fields(Fields& field) {
    field("data", m_key, FieldKind::Skeleton);
    field("loop", m_loopName);
    field("skin", m_skin);
}

void Skeleton::onAwake() {
    animation();
}

void Skeleton::onAnimate() {
    const float dt = Time::delta() * timeScale;
    // Unlike the playhead, the age runs on when the clip changes, for what `applyAlways` moves.
    m_age += dt;
    const Playhead::Step step = m_playhead.advance(dt);
    if (step.events.empty() && !step.ended) return;

    // A listener may load another skeleton or start another clip, which must not be reported as complete.
    const std::shared_ptr<const Animation> keptAlive = m_animation;
    for (const Animation::Event* event : step.events) {
        const bool sound = event->kind == Animation::Event::Kind::Sound;
        onEvent.emit(sound ? "sound" : event->name, sound ? event->name : "");
    }
    // Asked only after the listeners have run, as one of them may have restarted the playhead or
    // destroyed this component.
    if (step.ended && m_playhead.done() && alive()) onComplete.emit();
}

void Skeleton::affect(DrawState&, Painter& painter) {
    // Nothing but the eye sees the parts, so they are posed only for a picture.
    if (!painter.drawing() || !m_animation) return;
    // Starting from a copy of the rest pose keeps anything an earlier clip moved from lingering
    // when the present clip does not touch it.
    Animation::Pose pose = m_animation->rest;
    m_playhead.apply(pose);
    m_animation->applyAlways(m_age, pose);
    m_animation->write(pose, m_parts);
}

}  // namespace lumo
