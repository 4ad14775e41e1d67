#include <gmock/gmock.h>

#include "book/BookBindinger.h"
#include "core/data/DataManager.h"
#include "engine/draw/Graphics.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Object.h"
#include "support/AppTest.h"

namespace lumo {
namespace {

// Every page at rest, once its intro is over and its guide has been played, leaves room for a small finger: no two
// controls closer than kGap edge to edge, none under the side tabs or off the paper, and none within kBottomMargin of
// the paper's bottom edge, where the wrist of the hand that holds the tablet rests.
constexpr float kGap = 30;
constexpr float kBottomMargin = 40;
// For the rounding of positions.
constexpr float kSlack = .5f;

// A problem that a page keeps: on `page` (as `PageAt::name` gives it, or empty for every page), any problem whose
// description holds both `part` and `other`.
struct Kept {
    std::string_view page, part, other, reason;
};

// Closer than kGap, or nearer the edge, for a reason that the page's design holds.
constexpr Kept kMustKeep[] = {
    {"", "splitBtn/btnBase", "titleClickArea",
     "the page-turn button and the title strip that replays the question are the one head of every topic page; "
     "the strip begins where the button's face ends"},
    {"book 0 page 3", "cardPanel/", "cardPanel/",
     "sixteen cards are dealt at random and tilted onto the cloth, a heap to sort that is only ever dragged, one "
     "card at a time"},
    {"book 3 page 2", "game/peach/", "game/peach/",
     "the pit, the flesh and the skin are the parts of one peach, each inside the next"},
    {"book 2 page 3", "strip/row/leafBtn", "strip/row/leafBtn",
     "each leaf's button is 178 units at rest in a strip that shows all seven; wider apart, the seventh, which the "
     "first gap wants, would be out of sight"},
    {"page 10", "frontAnimals/animFish", "frontAnimals/animFish",
     "the five fish are one shoal, which answers a tap on any of them together"},
    {"page 36", "/content/btnContentArea", "/content/btnTagArea",
     "the picture and its caption are two touch areas of one photo: before the behaviour is explained either opens "
     "it, and after it the caption names it again"},
};

// Faults that are known and not yet mended. Each entry must still be needed: one that no longer matches fails, so
// that the list only shrinks.
const std::vector<Kept> kNotYetMended = {};

// Pages with a landscape that the child pans by dragging `surface`: they are checked again with it dragged to each
// corner of its reach, where what lies on it meets the page's edges and fixed buttons.
struct Pan {
    std::string_view page, surface;
};
constexpr Pan kPans[] = {{"book 5 page 5", "game/panSurface"}};

struct PageAt {
    int level = -1;  // -1 for the main book, else a picture book
    int page = 0;
    std::string name() const {
        return level < 0 ? "page " + std::to_string(page)
                         : "book " + std::to_string(level) + " page " + std::to_string(page);
    }
};

std::vector<PageAt> everyPage() {
    std::vector<PageAt> pages;
    // Page 6 opens the picture book chosen on the level menu, whose pages follow.
    for (int page = PageNo::kTopicSelect; page <= PageNo::kLastBook; ++page) {
        if (page != PageNo::kGameSelect + 1) pages.push_back({-1, page});
    }
    for (int level = LifeTT; level <= LifeBHVF; ++level) {
        for (int page = 0; page <= 5; ++page) pages.push_back({level, page});
    }
    return pages;
}

float gapBetween(const Rect& a, const Rect& b) {
    const float dx = std::max({0.f, a.min.x - b.max.x, b.min.x - a.max.x});
    const float dy = std::max({0.f, a.min.y - b.max.y, b.min.y - a.max.y});
    return std::hypot(dx, dy);
}

Rect intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// A control as a finger meets it: its box within the masks above it, which clip touches too, and the paper it lies
// on. A surface is one that is dragged to pan or scroll what lies on it.
struct Control {
    std::string path;
    Rect box;
    Rect paper;
    bool drag = false;
    bool surface = false;
};

bool isSideTab(const std::string& path) {
    return path.find("/tabs/") != std::string::npos || path.find("/icon/") != std::string::npos;
}

// Controls of the page itself, as against the book's: the side tabs and the pull-down title above the paper.
bool onPage(const std::string& path) {
    return path.find("contPaper/") != std::string::npos ||
           (path.find("/page") != std::string::npos && path.find("/title/titleOpenBtn") == std::string::npos &&
            !isSideTab(path));
}

std::string shortPath(const std::string& path) {
    const auto page = path.find("/page");
    return page == std::string::npos ? path : path.substr(page + 1);
}

bool matches(const Kept& kept, const std::string& page, const std::string& problem) {
    return (kept.page.empty() || kept.page == page) && problem.find(kept.part) != std::string::npos &&
           problem.find(kept.other) != std::string::npos;
}

class FingerRoom : public AppTest, public testing::WithParamInterface<PageAt> {
protected:
    // At rest: input on, and the same controls on offer for a few seconds, once the intro has shown them.
    void waitForRest() {
        constexpr float kSettled = 3, kLook = .25f;
        std::vector<std::string> offered;
        float still = 0;
        const bool rested = play.waitUntil([&] {
            play.wait(kLook);
            std::vector<std::string> now;
            if (play.inputOn()) {
                for (const Target& target : play.targets()) now.push_back(target.path);
            }
            still = !now.empty() && now == offered ? still + kLook : 0;
            offered = std::move(now);
            return still >= kSettled;
        });
        ASSERT_TRUE(rested) << "the page does not come to rest";
    }

    Rect inWindow(const Rect& world) const {
        const Vec2 a = play.toWindow(world.min), b = play.toWindow(world.max);
        return {glm::min(a, b), glm::max(a, b)};
    }

    void gather() {
        for (const HitTest::Target& found : HitTest().targets()) {
            const std::string path = found.object->path();
            const Rect box = Rect::around(flipVertically(found.box.centre()), found.box.size());
            if (isSideTab(path)) {
                tabBand = tabBand.empty() ? box : Rect{glm::min(tabBand.min, box.min), glm::max(tabBand.max, box.max)};
            }
            if (!onPage(path)) continue;
            Control control{path, box, {}, found.drag};
            // The outermost paper: a card may have a paper of its own.
            for (ObjectRef at = found.object; at; at = at->parent()) {
                if (at != found.object && at->component<RectMask>()) {
                    control.box = intersection(control.box, inWindow(at->worldBox()));
                }
                for (std::string_view paper : {"paper", "uiBgLayer/paper"}) {
                    if (const ObjectRef sheet = at->find(paper)) control.paper = inWindow(sheet->worldBox());
                }
            }
            const Vec2 size = control.box.size(), paper = control.paper.size();
            control.surface = found.drag && size.x * size.y > paper.x * paper.y / 3;
            if (!control.box.empty()) controls.push_back(control);
        }
        // A list that scrolls is a surface under what it holds.
        for (Control& outer : controls) {
            outer.surface = outer.surface || (outer.drag && std::ranges::any_of(controls, [&](const Control& inner) {
                                                  return inner.path.starts_with(outer.path + "/");
                                              }));
        }
    }

    std::vector<std::string> problems() const {
        std::vector<std::string> found;
        const auto px = [](float value) {
            return std::to_string(static_cast<int>(std::floor(value + kSlack))) + " px";
        };
        for (size_t i = 0; i < controls.size(); ++i) {
            const Control& a = controls[i];
            if (a.surface) continue;
            const std::string name = shortPath(a.path);
            if (a.box.min.x < a.paper.min.x - kSlack || a.box.max.x > a.paper.max.x + kSlack ||
                a.box.min.y < a.paper.min.y - kSlack) {
                found.push_back(name + " runs off the paper");
            }
            if (a.box.max.y > a.paper.max.y - kBottomMargin + kSlack) {
                found.push_back(name + " is " + px(a.paper.max.y - a.box.max.y) + " from the paper's bottom edge");
            }
            if (!tabBand.empty() && a.box.overlaps(tabBand)) found.push_back(name + " lies under the side tabs");
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const Control& b = controls[j];
                const bool nested = a.path.starts_with(b.path + "/") || b.path.starts_with(a.path + "/");
                if (b.surface || nested) continue;
                if (const float gap = gapBetween(a.box, b.box); gap < kGap - kSlack) {
                    found.push_back(name + " and " + shortPath(b.path) + ": " + px(gap));
                }
            }
        }
        return found;
    }

    std::vector<Control> controls;
    Rect tabBand{};
};

TEST_P(FingerRoom, ControlsKeepAFingersWidthApartOnThePaper) {
    for (int type = static_cast<int>(TipsEventType::MainOpenBook);
         type <= static_cast<int>(TipsEventType::GameLife_UM05); ++type) {
        DataManager::Ins().SetAddTipsEventType(static_cast<TipsEventType>(type));
    }
    const PageAt at = GetParam();
    at.level < 0 ? play.page(at.page) : play.book(at.level, at.page);
    waitForRest();

    std::vector<const Kept*> used;
    const auto check = [&](const std::string& pose) {
        controls.clear();
        tabBand = {};
        gather();
        std::vector<std::string> left;
        for (const std::string& problem : problems()) {
            const auto keeps = [&](const Kept& kept) { return matches(kept, at.name(), problem); };
            if (std::ranges::any_of(kMustKeep, keeps)) continue;
            if (const auto known = std::ranges::find_if(kNotYetMended, keeps); known != std::end(kNotYetMended)) {
                used.push_back(&*known);
                continue;
            }
            left.push_back(problem);
        }
        EXPECT_THAT(left, testing::IsEmpty()) << at.name() << pose;
    };
    check("");
    for (const Pan& pan : kPans) {
        if (pan.page != at.name()) continue;
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
            // Strokes that together run well past the limit.
            for (int stroke = 0; stroke < 6; ++stroke) {
                const Vec2 from = play.waitForTarget(pan.surface).at;
                play.drag(from, from + corner * 250.f, .4f);
            }
            waitForRest();
            check(", panned towards (" + std::to_string(int(corner.x)) + ", " + std::to_string(int(corner.y)) + ")");
        }
    }
    for (const Kept& known : kNotYetMended) {
        if (known.page == at.name() && std::ranges::find(used, &known) == used.end()) {
            ADD_FAILURE() << at.name() << " no longer has \"" << known.part << "\" \"" << known.other
                          << "\": take it off the list of faults not yet mended";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPage, FingerRoom, testing::ValuesIn(everyPage()),
                         [](const testing::TestParamInfo<PageAt>& info) {
                             std::string name = info.param.name();
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace lumo
