/*
 * Routes the three levels through one function that picks the process-wide sink or standard error;
 * a sink receives the level but not the label.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace lumo::Log {
namespace {

Sink g_sink;

void write(LogLevel level, const char* label, std::string_view line) {
    if (g_sink) {
        g_sink(level, line);
    } else {
        // A string view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "%s %.*s\n", label, static_cast<int>(line.size()), line.data());
    }
}

}  // namespace

void info(std::string_view line) {
    write(LogLevel::Info, "[info]", line);
}
void warning(std::string_view line) {
    write(LogLevel::Warning, "[warning]", line);
}
void error(std::string_view line) {
    write(LogLevel::Error, "[error]", line);
}
void setSink(Sink sink) {
    g_sink = std::move(sink);
}

}  // namespace lumo::Log
