#pragma once

#include <string>

namespace lumo {

/// The moss book's clips are named by the number of their scene or home, as two digits: "00", "01", ...
inline std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace lumo
