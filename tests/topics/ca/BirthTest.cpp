#include "support/TopicTest.h"

namespace lumo {
namespace {

class BirthTest : public TopicTest {};

TEST_F(BirthTest, Placeholder) {
    play.page(8);
}

}  // namespace
}  // namespace lumo
