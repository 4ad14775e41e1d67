#pragma once

#include <map>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace lumo {

/// An `Only` sound cuts off the `Only` sound before it. An `Overlap` sound plays beside others and restarts itself.
enum class SoundPlayType { Only, Overlap };
enum class SoundParameterName { index, isRightInt };

/// Plays audio events: the sounds of the picture books, the menus and every animator's clips. A path of fewer than
/// seven characters means no sound.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Ins;

    void PlaySoundOnce(const std::string& path, SoundPlayType playType = SoundPlayType::Only);
    void PlaySoundOnce(const std::string& path, SoundParameterName parameterName, float value,
                       SoundPlayType playType = SoundPlayType::Only);
    /// Takes the path's emitter as a play would, but does not start it.
    void SetParameterByName(const std::string& path, SoundParameterName parameterName, float value,
                            SoundPlayType playType = SoundPlayType::Only);

    void StopSound(const std::string& path);
    void StopAll();
    /// May be called again before `GoOnAll`, which resumes what any of the calls has paused.
    void PauseAll();
    void GoOnAll();
    /// False while it is paused.
    bool IsPlaying(const std::string& path) const;

private:
    void onAwake() override;
    AudioEvent& takeEmitter(const std::string& path, SoundPlayType playType);

    std::map<std::string, AudioEvent> SoundEvents;
    std::string m_onlyPath;
};

}  // namespace lumo
