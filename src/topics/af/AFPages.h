#pragma once

#include "book/BookBindinger.h"

namespace lumo {

/// The fish topic: what a fish is like, and six kinds of fish.
TopicPages afPages();

}  // namespace lumo
