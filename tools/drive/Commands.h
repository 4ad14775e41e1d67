#pragma once

#include <string>

namespace lumo {

class Harness;

/// Carries out one line of the player's language (docs/testing.md) and answers with one line of JSON.
std::string runCommand(Harness& harness, const std::string& line);

}  // namespace lumo
