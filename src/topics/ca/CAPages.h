#pragma once

#include "book/BookBindinger.h"

namespace lumo {

/// Animals born live or hatched from eggs, and what their babies eat.
TopicPages caPages();

}  // namespace lumo
