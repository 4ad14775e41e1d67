#pragma once

#include "Errors.h"
#include "Wave.h"

namespace lumo::bake {

struct Tune {
    Wave wave;
    double seconds;  // to the end of its last bar; the wave rings on after that
};

// Plays ABC notation on the sound font. Mistakes in a `file` are reported at its lines.
Tune playTune(const std::string& abc, const SourceFile* file, int channels);

}  // namespace lumo::bake
