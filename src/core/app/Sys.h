#pragma once

#include <cstdint>
#include <string_view>

namespace lumo::Sys {

/// Since 1970-01-01 00:00 UTC.
std::int64_t getTimeStampToMilliseconds();
std::int64_t getTimestampToSeconds();
/// The seconds since midnight of a time such as "7:30". Throws `std::invalid_argument` for anything else.
int getTimpTimeFromStr(std::string_view time);
void quit();

}  // namespace lumo::Sys
