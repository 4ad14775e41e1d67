#pragma once

#include <memory>

#include "engine/platform/Platform.h"

namespace lumo {

/// The sound card, or a silent device if there is none.
std::unique_ptr<AudioDevice> openSpeaker();

}  // namespace lumo
