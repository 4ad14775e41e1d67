#include "app/Probe.h"

#include <stdexcept>

namespace lumo::Probe {

State state() {
    return {};
}

void openPage(int, const RunUntil&) {
    throw std::runtime_error("the app has no main book yet");
}

void openBook(int, int, const RunUntil&) {
    throw std::runtime_error("the app has no picture books yet");
}

}  // namespace lumo::Probe
