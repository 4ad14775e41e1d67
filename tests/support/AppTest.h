#pragma once

#include <gmock/gmock.h>

#include "drive/Harness.h"
#include "drive/Monkey.h"
#include "support/TempDir.h"

namespace lumo {

/// The whole app, launched for the first time in a data directory of its own. Any error line fails the test; a test
/// that expects some checks and clears `play.errors`.
class AppTest : public testing::Test {
protected:
    explicit AppTest(HarnessOptions options = {}) : play(inDirectory(std::move(options), data.path())) {}

    void TearDown() override { EXPECT_THAT(play.errors, testing::IsEmpty()); }

    void expectSurvivesMonkey(float seconds, MonkeyOptions options = {}) {
        EXPECT_EQ(Monkey(play, std::move(options)).run(seconds), "");
    }

    TempDir data;
    Harness play;

private:
    static HarnessOptions inDirectory(HarnessOptions options, const std::filesystem::path& directory) {
        options.platform.dataDirectory = directory;
        return options;
    }
};

/// An app test with the steps `Steps`, which a journey through several parts of the book can share.
template <class Steps>
class AppTestWith : public AppTest, protected Steps {
protected:
    explicit AppTestWith(HarnessOptions options = {}) : AppTest(std::move(options)), Steps(AppTest::play) {}

    using AppTest::play;
};

}  // namespace lumo
