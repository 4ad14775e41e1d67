#pragma once

namespace lumo {

/// In a build without servers, answers every request in-process: this version is current, there is no notice,
/// statistics are dropped and no login succeeds.
void useBundledRepliesWithoutHosts();

}  // namespace lumo
