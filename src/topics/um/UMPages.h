#pragma once

#include "book/BookBindinger.h"

namespace lumo {

/// The inherited-traits topic: what children get from their parents, and the DNA that carries it.
TopicPages umPages();

}  // namespace lumo
