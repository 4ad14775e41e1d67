#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace lumo {

/// Collects the error lines that are logged while it lives.
class LogCapture {
public:
    LogCapture() {
        Log::setSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() { Log::setSink({}); }

    std::vector<std::string> errors;
};

}  // namespace lumo
