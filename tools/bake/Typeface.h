#pragma once

#include <filesystem>
#include <string>

namespace lumo::bake {

// The typeface cut down to the characters that the book's own texts under `assets` use, with the common characters
// of Chinese (GB 2312's first level), Latin letters and the punctuation of both: what the first pages need of a
// typeface that arrives whole only later.
std::string firstTypeface(const std::string& typeface, const std::filesystem::path& assets);

}  // namespace lumo::bake
