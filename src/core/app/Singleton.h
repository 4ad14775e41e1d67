#pragma once

#include "engine/Engine.h"
#include "engine/scene/Object.h"

namespace lumo {

/// A plain manager that is made on first use and lives as long as the engine.
template <class T>
class Singleton {
public:
    static T& getInstance() { return Engine::get().state<T>(); }
};

/// A component that exists once and survives scene loads. A later copy destroys its own object.
template <class T>
class ComponentSingleton : public Component {
public:
    /// Null until the first one has woken.
    static Ref<T> getInstance() { return Instance; }

protected:
    void onAwake() final {
        if (Instance) return object()->destroy();
        Instance = static_cast<T*>(this);
        object()->keepAcrossScenes();
    }

private:
    static inline Ref<T> Instance;
};

}  // namespace lumo
