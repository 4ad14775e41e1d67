#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/platform/Platform.h"
#include "support/TempDir.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;

TEST(Launch, WhatTheAppCannotDoWithoutIsOneMessageAndAFailure) {
    const TempDir dir;
    fs::copy(programDirectory() / "lumo", dir / "lumo");
    const auto expectRefusal = [&](const std::string& reason) {
        const std::string command = "cd '" + dir.path().string() + "' && DISPLAY= SDL_VIDEODRIVER=x11 ./lumo 2>said";
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
        const std::string said = Storage(dir.path()).read("said").value();
        EXPECT_THAT(said, testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    };

    expectRefusal("cannot open the asset pack");
    fs::copy(programDirectory() / "test.pack", dir / "lumo.pack");
    expectRefusal("cannot open a display");
    fs::resize_file(dir / "lumo.pack", 1000);
    expectRefusal("is damaged");
}

}  // namespace
}  // namespace lumo
