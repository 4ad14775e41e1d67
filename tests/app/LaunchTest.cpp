/*
 * Starts the built program where something it needs is absent, and checks that it exits with
 * status 1 and one line on stderr. Each test works in a temporary directory and adds the pack part
 * way through, so the reason given moves on from the pack to the display.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/platform/Platform.h"
#include "support/TempDir.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;

// Runs `program` from `dir` with no display to be had, and expects one line that gives `reason`.
void expectRefusal(const TempDir& dir, const std::string& program, const std::string& reason) {
    // The empty DISPLAY and the forced x11 driver keep a desktop's own screen out of reach.
    const std::string command =
        "cd '" + dir.path().string() + "' && DISPLAY= SDL_VIDEODRIVER=x11 " + program + " 2>said";
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
    const std::string said = Storage(dir.path()).read("said").value();
    EXPECT_THAT(said, testing::HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

TEST(Launch, WhatTheAppCannotDoWithoutIsOneMessageAndAFailure) {
    const TempDir dir;
    fs::copy(programDirectory() / "lumo", dir / "lumo");

    expectRefusal(dir, "./lumo", "cannot open the asset pack");
    fs::copy(programDirectory() / "test.pack", dir / "lumo.pack");
    expectRefusal(dir, "./lumo", "cannot open a display");
    // There is still no display, so this message also shows that the pack is checked first.
    fs::resize_file(dir / "lumo.pack", 1000);
    expectRefusal(dir, "./lumo", "is damaged");
}

TEST(Launch, AnInstalledProgramFindsItsPackInTheDataFolder) {
    const TempDir dir;
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "share/lumo-life");
    fs::copy(programDirectory() / "lumo", dir / "bin/lumo");

    // No pack lies beside the program here, and the message must give the full path in the data
    // folder.
    expectRefusal(dir, "bin/lumo", "cannot open the asset pack " + (dir / "share/lumo-life/lumo.pack").string());
    fs::copy(programDirectory() / "test.pack", dir / "share/lumo-life/lumo.pack");
    expectRefusal(dir, "bin/lumo", "cannot open a display");
}

}  // namespace
}  // namespace lumo
