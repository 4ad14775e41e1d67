#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace lumo {

enum class LogLevel { Info, Warning, Error };

/// The engine log. Lines go to standard error until a sink is set.
namespace Log {
using Sink = std::function<void(LogLevel, std::string_view)>;

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

/// An empty sink restores standard error.
void setSink(Sink sink);
}  // namespace Log

/// Runs a callback so that its failure is logged and the frame goes on.
template <class F>
void guarded(F&& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::error(std::string("exception: ") + e.what());
    }
}

}  // namespace lumo
