#pragma once

#include <string>

namespace lumo {

/// The privacy text that comes with the app: that of a build without servers, or with them.
std::string bundledPrivacyText();

/// In a build without servers, answers every request in-process: this version is current, there is no notice,
/// statistics are dropped and no login succeeds.
void useBundledRepliesWithoutHosts();

}  // namespace lumo
