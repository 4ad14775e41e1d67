#pragma once

#include "book/kit/GamePage.h"

namespace lumo {

/// A page to explore. The page built on it decides when all has been seen.
class GameInfoPage : public GameIQPage {
public:
    void onInit(ObjectRef root) override;

protected:
    /// Cheers and turns to the quiz; only the first call counts.
    void playYeYi();

private:
    void turnToQuiz();

    bool m_alreadyPlayYeYi = false;
    InputHandle m_inputHandle;
};

}  // namespace lumo
