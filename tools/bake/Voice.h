#pragma once

#include "Wave.h"

namespace lumo::bake {

// A sentence of a script as it is written for people, without its readings.
std::string withoutReadings(const std::string& sentence);
// The same as the synthesiser needs it: readings in place of their characters, and Latin letters one by one.
std::string forSynthesiser(const std::string& sentence);

// Why a spoken line is no real sentence (empty, without Chinese, a placeholder, repeated stops, its own id), or "".
std::string fillerIn(const std::string& sentence, const std::string& id);

// `pace` is 1 for the usual, unhurried speed.
Wave speak(const std::string& sentence, const std::string& speaker, double pace);
Wave playRecording(const std::string& file, double pace);

}  // namespace lumo::bake
