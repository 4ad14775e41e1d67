#pragma once

#include <set>

#include "engine/anim/Animation.h"

namespace lumo {

/// Plays clips on the objects below it and chooses among them by parameters (see docs/assets.md). Parameters that no
/// state asks about may be set freely. Under an inactive object, or disabled, it freezes, and goes on later.
class Animator : public Component {
public:
    /// Who plays the `say` and `sound` of every animator's clips, given the sound's key.
    static void setSoundPlayer(std::function<void(const std::string&)> player);
    /// Animators of that key that are made ready while `animation` is held use it instead of reading their own.
    static void adopt(const std::string& key, const std::shared_ptr<const Animation>& animation);
    /// The animations read and still held by anything, by key: what reading ahead need not read again.
    static std::map<std::string, std::shared_ptr<const Animation>, std::less<>> held();

    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value ? 1 : 0); }
    void setInteger(std::string_view parameter, int value) { setFloat(parameter, static_cast<float>(value)); }
    void setFloat(std::string_view parameter, float value);
    /// Stays set until it has caused a change of state.
    void setTrigger(std::string_view parameter);
    bool getBool(std::string_view parameter) { return getFloat(parameter) != 0; }
    int getInteger(std::string_view parameter) { return static_cast<int>(getFloat(parameter)); }
    float getFloat(std::string_view parameter);

    /// Jumps to a state, `fraction` of the way through it. An unknown name is logged.
    void play(std::string_view state, float fraction = 0);
    /// Plays a layer's present state again from its beginning. A layer that the animator lacks is ignored.
    void restart(int layer = 0);
    /// Back to the first states and the starting parameters.
    void reset();

    std::string_view stateName(int layer = 0);
    std::string_view stateTag(int layer = 0);
    /// How much of the present state has played, from 0 to 1.
    float progress(int layer = 0);
    /// In seconds; 0 if there is no such clip.
    float clipLength(std::string_view clip);

    float speed = 1;
    /// Leaves out its clips' `say` and `sound`.
    bool muted = false;

    void fields(Fields& field) override;

private:
    struct Layer {
        const Animation::Clip* state;
        Playhead playhead;
    };

    void onEnable() override;
    void onAnimate() override;

    /// Loads the clips on first use, which may be before the object has ever been active.
    bool ready();
    Layer* layerAt(int layer);
    void enter(const Animation::Clip& state, float fraction = 0);
    const Animation::Clip* clipOf(const Animation::Clip& state);
    std::string withParameters(std::string pattern);
    bool holds(const Animation::Transition& transition, const Layer& layer);
    void chooseState(int layer);
    void fire(const Animation::Event& event);
    void writePose();

    std::string m_key;
    std::vector<ObjectRef> m_targets;
    std::shared_ptr<const Animation> m_animation;
    std::vector<Layer> m_layers;
    std::map<std::string, float, std::less<>> m_parameters;
    std::set<std::string, std::less<>> m_triggers;
    Animation::Pose m_pose;
    double m_age = 0;
};

}  // namespace lumo
