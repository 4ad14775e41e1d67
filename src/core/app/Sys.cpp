/*
 * Reads the platform's clock, parses times of day and passes on the request to quit.
 */
#include "core/app/Sys.h"

#include <charconv>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"

namespace lumo {
namespace {

int wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops quietly at the first character that does not fit, so "30x" is caught only
    // by comparing `end`.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("not a number: " + std::string(text));
    }
    return value;
}

}  // namespace

std::int64_t Sys::getTimeStampToMilliseconds() {
    return Engine::get().platform().clock().utcMilliseconds();
}

std::int64_t Sys::getTimestampToSeconds() {
    // Rounds to the nearest second: 1499 ms gives 1, and 1500 ms gives 2.
    return (getTimeStampToMilliseconds() + 500) / 1000;
}

int Sys::getTimpTimeFromStr(std::string_view time) {
    const size_t colon = time.find(':');
    if (colon == time.npos) throw std::invalid_argument("not a time of day: " + std::string(time));
    // "7:30" gives 7 * 3600 + 30 * 60 = 27000.
    return wholeNumber(time.substr(0, colon)) * 3600 + wholeNumber(time.substr(colon + 1)) * 60;
}

void Sys::quit() {
    Engine::get().platform().system().quit();
}

}  // namespace lumo
