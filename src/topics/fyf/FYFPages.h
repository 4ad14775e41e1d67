#pragma once

#include "book/BookBindinger.h"

namespace lumo {

/// The digestion topic: where food goes in the body, and a healthy day.
TopicPages fyfPages();

}  // namespace lumo
