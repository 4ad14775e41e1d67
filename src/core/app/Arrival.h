#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace lumo {

/// Where the pack arrives in parts (in a browser), the parts still missing of those that hold what these names name,
/// of any kind, and of all that they need in turn; none where the pack is one file.
std::vector<int> missingParts(const std::vector<std::string>& names);

/// Calls `then` once all that `names` name has come: at once where it has, and else after the wait picture, which shows
/// meanwhile and asks for those parts first. Nothing is called once `owner` is gone.
void whenArrived(Owner owner, const std::vector<std::string>& names, Action then);

}  // namespace lumo
