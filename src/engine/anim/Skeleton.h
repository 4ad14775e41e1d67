#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animation.h"
#include "engine/base/Signal.h"

namespace lumo {

class Pack;

/// A rigged drawing that plays one named clip at a time. Its parts are its own: no search finds them and they take no
/// touches. Under an inactive object it freezes, and goes on later.
class Skeleton : public Component {
public:
    /// Shows the skeleton of that key at rest; false, and empty, if the pack has none. Loading the one it shows already
    /// changes nothing and costs nothing: every `play` starts from a fresh pose anyway.
    bool load(const std::string& key);
    const std::string& key() const { return m_key; }
    /// The skeleton of that key as baked and read, which any thread may do; null if the pack has none.
    static std::shared_ptr<const void> readBaked(const Pack& pack, const std::string& key);
    static const nlohmann::json& nodesOf(const std::shared_ptr<const void>& baked);
    /// Skeletons of that key loaded while `baked`, from `readBaked`, is held use it instead of reading their own.
    static void adopt(const std::string& key, const std::shared_ptr<const void>& baked);
    /// The skeletons read and still held by anything, by key: what reading ahead need not read again.
    static std::map<std::string, std::shared_ptr<const void>, std::less<>> held();

    /// In the order of the source.
    std::vector<std::string> clipNames();
    bool hasClip(std::string_view name);
    /// In seconds at a time scale of 1; 0 if there is no such clip.
    float duration(std::string_view name);

    /// Starts a clip from its beginning; a one-shot then holds its last frame. False if there is no such clip.
    bool play(std::string_view name, bool loop = false);
    /// The skin stays when another skeleton is loaded. The first is shown if this one lacks the name.
    void setSkin(std::string name);

    float timeScale = 1;

    /// At the end of every run of a clip.
    Signal<> onComplete;
    /// A clip's named event. Its `say` and `sound` come as the event "sound" with the sound's key.
    Signal<const std::string& /*name*/, const std::string& /*soundKey*/> onEvent;

    void fields(Fields& field) override;
    void affect(DrawState&, Painter& painter) override;

private:
    void onAwake() override;
    void onAnimate() override;
    /// Null while it is empty. Loads what a layout has put on the object, if that is still to do.
    const Animation* animation();

    std::string m_key;
    /// What a layout wants looped from the start, and what a copy goes on with.
    std::string m_loopName;
    std::string m_skin;
    std::shared_ptr<const Animation> m_animation;
    std::vector<std::pair<std::string, std::vector<size_t>>> m_skins;
    std::vector<ObjectRef> m_parts;
    Playhead m_playhead;
    double m_age = 0;
};

}  // namespace lumo
