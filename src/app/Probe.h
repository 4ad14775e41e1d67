#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

/// What the headless player can learn of the app beyond what the engine knows, and its short cuts into the books.
namespace lumo::Probe {

struct State {
    /// The main book's page, or the picture book's in the game scene.
    int page = 0;
    int level = 0;
    /// The names of the open windows.
    std::vector<std::string> windows;
    /// Where the guide hand points, in screen pixels from the bottom left.
    std::optional<Vec2> hand;
};

/// Runs frames until the condition holds, and throws if that takes too long.
using RunUntil = std::function<void(const std::function<bool()>&)>;

State state();
/// Gives consent and opens the main book at `page` with focus, marking no guide as played. Throws if it cannot.
void openPage(int page, const RunUntil& runUntil);
/// The same for a page (0 to 5) of a picture book (0 to 6).
void openBook(int level, int page, const RunUntil& runUntil);

}  // namespace lumo::Probe
