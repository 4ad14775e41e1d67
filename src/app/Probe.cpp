#include "app/Probe.h"

#include <stdexcept>

#include "core/app/GameGloble.h"
#include "core/guide/TipsManager.h"
#include "core/window/AlertWndMgr.h"
#include "engine/draw/Camera.h"

namespace lumo::Probe {

State state() {
    State state{.level = GameGloble::Ins().levelindex, .windows = AlertWndMgr::getInstance().openWndNames()};
    if (const auto hand = TipsManager::ins ? TipsManager::ins->pointsAt() : std::nullopt) {
        state.hand = Camera::main().worldToScreen(*hand);
    }
    return state;
}

void openPage(int, const RunUntil&) {
    throw std::runtime_error("the app has no main book yet");
}

void openBook(int, int, const RunUntil&) {
    throw std::runtime_error("the app has no picture books yet");
}

}  // namespace lumo::Probe
