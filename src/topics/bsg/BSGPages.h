#pragma once

#include "book/BookBindinger.h"

namespace lumo {

/// The giraffe topic: meeting a giraffe, caring for it, and what makes it a ruminant.
TopicPages bsgPages();

}  // namespace lumo
