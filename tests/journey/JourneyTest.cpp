#include <fstream>

#include <nlohmann/json.hpp>

#include "book/HomeWalk.h"
#include "picturebook/bhvf/FlytrapWalk.h"
#include "picturebook/ec/SeedWalk.h"
#include "picturebook/fd/MossWalk.h"
#include "picturebook/ff/FruitWalk.h"
#include "picturebook/pgc/LeafWalk.h"
#include "picturebook/sp/BreathingWalk.h"
#include "picturebook/tt/TreeWalk.h"
#include "support/AppTest.h"
#include "topics/af/FishWalk.h"
#include "topics/bsg/GiraffeWalk.h"
#include "topics/ca/BirthWalk.h"
#include "topics/eb/BirdWalk.h"
#include "topics/fyf/DigestionWalk.h"
#include "topics/se/SensesWalk.h"
#include "topics/um/TraitsWalk.h"

namespace lumo {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// A child's first days with the book: from a first start with no data file, by taps and drags alone, with no
/// short cut, through every game page of every picture book and topic, with the app closed and opened once on the
/// way. Each unit is played by its own walk, as its own tests play it.
class Journey : public AppTestWith<HomeWalk> {
protected:
    nlohmann::json savedFile() const {
        std::ifstream file(data.path() / DataManager::kFileName);
        return nlohmann::json::parse(file);
    }

    template <class Walk>
    void play() {
        Walk(AppTest::play).playThrough();
        ASSERT_THAT(AppTest::play.errors, IsEmpty());
    }
};

TEST_F(Journey, ThroughEveryGamePageToTheFourteenthStone) {
    ASSERT_FALSE(std::filesystem::exists(data.path() / DataManager::kFileName));
    giveConsentAndFillInProfile();
    openLevelMenu();
    chooseLevel(LifeTT);

    // Each picture book ends by opening the next, and the last by turning the main book to the first topic.
    play<TreeWalk>();
    play<SeedWalk>();
    play<LeafWalk>();
    play<FruitWalk>();
    play<BreathingWalk>();
    play<MossWalk>();
    play<FlytrapWalk>();

    AppTest::play.restart();
    expectArrivalAt(PageNo::kTopicSelect);
    openLevelMenu();
    chooseLevel(LifeCA);

    // Each topic ends on the next one's loading page, and the last on the level menu.
    play<BirthWalk>();
    play<BirdWalk>();
    play<FishWalk>();
    play<GiraffeWalk>();
    play<DigestionWalk>();
    play<TraitsWalk>();
    play<SensesWalk>();

    // Each walk has seen each of its pages finished; what is kept of a finished unit is its stone.
    std::vector<int> every(LifeMax);
    for (int level = LifeTT; level < LifeMax; ++level) every[level] = level;
    EXPECT_THAT(savedFile().at("stoneList").get<std::vector<int>>(), UnorderedElementsAreArray(every));
}

}  // namespace
}  // namespace lumo
