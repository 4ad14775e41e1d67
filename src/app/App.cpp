#include "app/App.h"

#include "engine/input/PointerHandler.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace lumo {

void startApp() {
    Scene::get().setBuilders({[] { Object::create("EventSystem")->add<EventSystem>(); }});
    Scene::get().load(0);
}

}  // namespace lumo
