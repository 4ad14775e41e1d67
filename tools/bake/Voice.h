#pragma once

#include <functional>

#include "Wave.h"

namespace lumo::bake {

// The tone, 1 to 4 or 5 for a light one, with which the synthesiser reads a character on its own; 0 for a character
// that is not read as a syllable.
using ToneOf = std::function<int(const std::string& character)>;
int synthesiserTone(const std::string& character);

// A sentence of a script as it is written for people, without its readings.
std::string withoutReadings(const std::string& sentence);
// The same as the synthesiser needs it: readings in place of their characters, Latin letters one by one, and 一 and
// 不 in the tones that they take before the next syllable, which the synthesiser does not change.
std::string forSynthesiser(const std::string& sentence, const ToneOf& toneOf = synthesiserTone);
// The first word that the synthesiser says with a syllable too many, or "": for a few words of its dictionary (斑马,
// 苔藓) it says the whole word, then its last character again. A reading on that character mends it.
std::string wordSaidTwice(const std::string& sentence);

// Why a spoken line is no real sentence (empty, without Chinese, a placeholder, repeated stops, its own id), or "".
std::string fillerIn(const std::string& sentence, const std::string& id);

// `pace` is 1 for the usual, unhurried speed.
Wave speak(const std::string& sentence, const std::string& speaker, double pace);
Wave playRecording(const std::string& file, double pace);

}  // namespace lumo::bake
