#pragma once

#include "book/BookBindinger.h"

namespace lumo {

/// The birds topic: a bird's body, and what its beak tells of its food.
TopicPages ebPages();

}  // namespace lumo
