#pragma once

#include "book/BookBindinger.h"

namespace lumo {

/// The senses-and-emotions topic: the five senses, and six emotions.
TopicPages sePages();

}  // namespace lumo
