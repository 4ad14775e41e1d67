#pragma once

#include "support/AppTest.h"
#include "support/PictureBookSteps.h"

namespace lumo {

/// A test of one picture book, with the steps `Steps` (those of all books, or a book's own). Open a page with
/// `play.book(level, page)`.
template <class Steps = PictureBookSteps>
class PictureBookTestOf : public AppTestWith<Steps> {
protected:
    using AppTestWith<Steps>::AppTestWith;
    using AppTest::expectSurvivesMonkey;
    using AppTest::play;

    /// The monkey, kept on the current page.
    void expectPageSurvivesMonkey(float seconds, unsigned seed = 1) {
        expectSurvivesMonkey(
            seconds, {.seed = seed, .avoid = {"/tabs/", "/menu/", "leftNextBtn", "rigthLastBtn", "rigthNextBtn"}});
    }
};

using PictureBookTest = PictureBookTestOf<>;

}  // namespace lumo
