#include "book/BookView.h"

#include <set>

#include "core/app/Const.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"

namespace lumo {
namespace {

constexpr int PAGE_STACK_COUNT = 3;
/// How many spreads beside the one in view have their pictures kept ready.
constexpr int kNearSpreads = 1;
constexpr int kNoneNear = -1;
/// Seconds into a turn.
constexpr float kBuildComingUpAfter = 0.05f;

// Order indices. The inside covers put their tabs between the last two.
constexpr int kUnderPapers = -1;
constexpr int kResting = 0;
constexpr int kTurning = 1;
constexpr int kOverPapers = 2;

float bookX(EPageDirType centred) {
    return (centred == EPageDirType::Left ? Const::PTT_LEFT_POS_X : Const::PTT_RIGHT_POS_X) * kPixelsPerUnit;
}

}  // namespace

void BookView::init(ObjectRef gameNode) {
    m_table = Layout::instantiate("Prefab/book/table", gameNode);
    m_bookNode = Object::create("book", gameNode);
    m_coverPaper = std::make_unique<Paper>(m_bookNode, "coverPaper");
    m_coverBackPaper = std::make_unique<Paper>(m_bookNode, "coverBackPaper");
    showPageFlash({}, EPageDirType::Right);
}

void BookView::setCover(PageClass coverA, PageClass coverB, PageClass backCoverA, PageClass backCoverB) {
    m_coverPaper->setPage(EPageType::A, coverA);
    m_coverPaper->setPage(EPageType::B, coverB);
    m_coverBackPaper->setPage(EPageType::A, backCoverA);
    m_coverBackPaper->setPage(EPageType::B, backCoverB);
    settle();
}

void BookView::setActive(bool active) {
    m_table->setActive(active);
    m_bookNode->setActive(active);
    // Put away, it is shown again only laid out anew, with new pages.
    if (!active) keepNearPicturesReady(kNoneNear);
}

void BookView::showPageFlash(Spread spread, EPageDirType centred) {
    Tween::killAll(m_bookNode);
    while (!m_contPaper.empty()) dropPaper(0);
    m_curDir = centred;
    m_bookNode->localPosition.x = bookX(centred);
    m_coverPaper->setShow(spread.left ? EPageType::B : EPageType::A);
    m_contPaper.push_back(newPaper());
    m_left = spread.left ? 0 : -1;
    if (spread.left) {
        m_contPaper.front()->setShow(EPageType::B);
        m_contPaper.push_back(newPaper());
        placeSpread(spread);
    }
    settle();
}

void BookView::turnPageNextAnim(Spread spread, Action done) {
    const bool opening = closed();
    if (++m_left + 1 == std::ssize(m_contPaper)) {
        if (std::ssize(m_contPaper) == PAGE_STACK_COUNT) {
            dropPaper(0);
            --m_left;
        }
        m_contPaper.push_back(newPaper());
    }
    Paper& turning = *m_contPaper[m_left];
    turn(turning, opening, EPageDirType::Left, std::move(done), placeSpread(spread, &turning));
}

void BookView::turnPageLastAnim(Spread spread, Action done) {
    Paper& turning = *m_contPaper[m_left];
    if (!spread.left) {
        for (; m_left > 0; --m_left) dropPaper(0);
        m_left = -1;
    } else if (m_left > 0) {
        --m_left;
    } else {
        if (std::ssize(m_contPaper) == PAGE_STACK_COUNT) dropPaper(PAGE_STACK_COUNT - 1);
        m_contPaper.push_front(newPaper());
        m_contPaper.front()->setShow(EPageType::B);
    }
    const Action comingUp = closed() ? Action() : placeSpread(spread, &turning);
    turn(turning, closed(), EPageDirType::Right, std::move(done), comingUp);
}

void BookView::moveBookAnim(EPageDirType centred, Action done) {
    m_curDir = centred;
    const Tween slide = Tween::moveLocalX(m_bookNode, bookX(centred), Const::BOOK_PAGE_FLIP_TIME).ease(Ease::InOutSine);
    if (done) slide.onComplete(this, std::move(done));
}

Ref<Page> BookView::getCurPage() const {
    if (closed()) return m_coverPaper->getPage(EPageType::A);
    if (m_curDir == EPageDirType::Left) return m_contPaper[m_left]->getPage(EPageType::B);
    return m_contPaper[m_left + 1]->getPage(EPageType::A);
}

BookView::PaperPtr BookView::newPaper() const {
    return std::make_unique<Paper>(m_bookNode, "contPaper");
}

void BookView::dropPaper(int index) {
    m_contPaper[index]->clear();
    Scene::get().bury(std::move(m_contPaper[index]));
    m_contPaper.erase(m_contPaper.begin() + index);
}

Action BookView::placeSpread(Spread spread, const Paper* turning) {
    Paper& left = *m_contPaper[m_left];
    Paper& right = *m_contPaper[m_left + 1];
    if (left.getPageType(EPageType::B) == spread.left && right.getPageType(EPageType::A) == spread.right) return {};
    // The side of the turning paper that the turn brings up is built later, so that a turn does not build two pages
    // in one frame.
    struct Place {
        Paper* paper;
        EPageType side;
        PageClass type;
    };
    Action later;
    for (const Place place : {Place{&left, EPageType::B, spread.left}, Place{&right, EPageType::A, spread.right}}) {
        if (place.paper == turning) {
            place.paper->setPage(place.side, nullptr);
            later = [place] { place.paper->setPage(place.side, place.type); };
        } else {
            place.paper->setPage(place.side, place.type);
        }
    }
    return later;
}

void BookView::turn(Paper& paper, bool withCover, EPageDirType centred, Action done, Action comingUp) {
    Camera::main().orthographic = false;
    for (const PaperPtr& any : m_contPaper) any->setCovered(false);
    resetPaperOrder(&paper, withCover && !closed());

    moveBookAnim(centred, {});
    if (withCover) m_coverPaper->filp({}, [this, &paper] { resetPaperOrder(&paper, closed()); });
    // The page on the side coming up is built in a frame of its own a few frames into the turn, as the frame in which
    // the turn brings it up wakes it; should that frame come first, it is built then.
    Action buildComingUp;
    if (comingUp) {
        buildComingUp = [once = std::make_shared<Action>(std::move(comingUp))] {
            if (*once) std::exchange(*once, {})();
        };
        Tween::wait(&paper, kBuildComingUpAfter).onComplete(&paper, buildComingUp);
    }
    paper.filp(
        [this, done = std::move(done)] {
            settle();
            done();
        },
        std::move(buildComingUp));
}

void BookView::resetPaperOrder(const Paper* turning, bool coverOnTop) {
    m_coverPaper->setOrderIndex(coverOnTop ? kOverPapers : kUnderPapers);
    m_coverBackPaper->setOrderIndex(kUnderPapers);
    for (const PaperPtr& paper : m_contPaper) paper->setOrderIndex(paper.get() == turning ? kTurning : kResting);
}

/// The book at rest: flat, and with only the papers on top drawn.
void BookView::settle() {
    Camera::main().orthographic = true;
    resetPaperOrder(nullptr, closed());
    for (int i = 0; i < std::ssize(m_contPaper); ++i) {
        m_contPaper[i]->setCovered(closed() || (i != m_left && i != m_left + 1));
    }
    keepNearPicturesReady(kNearSpreads);
}

void BookView::keepNearPicturesReady(int reach) const {
    // A paper's back is the left page of the spread of its own number, its front the right page of the one before.
    std::vector<const Object*> near, far;
    for (int i = 0; i < std::ssize(m_contPaper); ++i) {
        for (const auto& [side, spread] : {std::pair{EPageType::A, i - 1}, std::pair{EPageType::B, i}}) {
            if (const Ref<Page> page = m_contPaper[i]->getPage(side)) {
                (std::abs(spread - m_left) <= reach ? near : far).push_back(page->getBindingObj().get());
            }
        }
    }
    Layout::keepNearPicturesReady(near, far);
}

std::vector<std::string> BookView::skeletonsLoaded() const {
    std::set<std::string> keys;
    for (const Ref<Skeleton>& skeleton : m_bookNode->components<Skeleton>(true)) {
        if (!skeleton->key().empty()) keys.insert(skeleton->key());
    }
    return {keys.begin(), keys.end()};
}

}  // namespace lumo
