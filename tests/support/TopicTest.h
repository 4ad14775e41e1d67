#pragma once

#include "support/AppTest.h"
#include "support/TopicSteps.h"

namespace lumo {

/// A test of one topic, with the steps `Steps` (those of all topics, or a topic's own). Open a page with
/// `play.page(number)`.
template <class Steps = TopicSteps>
class TopicTestOf : public AppTestWith<Steps> {
protected:
    using AppTestWith<Steps>::AppTestWith;
    using AppTest::expectSurvivesMonkey;
    using AppTest::play;

    /// The monkey, on that page until it has finished it.
    void expectPageSurvivesMonkey(int page, float seconds, unsigned seed = 1) {
        play.page(page);
        expectSurvivesMonkey(seconds, {.seed = seed,
                                       .avoid = {"coverPaper", "coverBackPaper", "splitBtn/btnLeft",
                                                 "splitBtn/btnRight", "AwesomeWnd/btnNext"},
                                       .until = [&] { return play.app().page != page; }});
    }
};

using TopicTest = TopicTestOf<>;

}  // namespace lumo
