/*
 * Drives one headless harness from standard input, a command a line, and prints what each returns.
 * The options are parsed first; bad ones end with status 2, an exception with 1, the end of input
 * with 0.
 */
#include <cstdio>
#include <iostream>

#include "drive/Commands.h"
#include "drive/Harness.h"

namespace lumo {
namespace {

std::optional<HarnessOptions> parseOptions(int argc, char** argv) {
    HarnessOptions harness{.verbose = true};
    HeadlessOptions& options = harness.platform;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--data") {
            options.dataDirectory = value;
        } else if (name == "--parts") {
            // Held until `arrive` says, or coming at so many megabits a second of the app's time.
            harness.inParts = true;
            if (std::string_view(value) != "held" &&
                (std::sscanf(value, "%lf", &harness.partsBytesPerSecond) != 1 || harness.partsBytesPerSecond <= 0)) {
                return std::nullopt;
            }
            // Megabits a second become bytes a second: 8 gives 8 * 125000 = 1000000.
            harness.partsBytesPerSecond *= 1e6 / 8;
        } else if (name == "--seed") {
            if (std::sscanf(value, "%lu", &options.seed) != 1) return std::nullopt;
        } else if (name != "--size" || std::sscanf(value, "%dx%d", &options.size.x, &options.size.y) != 2) {
            // An unknown name and a size that does not parse both end here, as the condition above
            // does the parsing.
            return std::nullopt;
        }
    }
    // The program's name counts too, so whole pairs make argc odd; an even one means a last name
    // without a value, which the loop passed over.
    if (argc % 2 == 0 || options.dataDirectory.empty() || options.size.x <= 0 || options.size.y <= 0)
        return std::nullopt;
    return harness;
}

}  // namespace
}  // namespace lumo

int main(int argc, char** argv) {
    const auto options = lumo::parseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: lumo-drive --data DIR [--seed N] [--size 768x1024] [--parts held|MBIT_PER_S]\n";
        return 2;
    }
    try {
        lumo::Harness harness(*options);
        // The flush lets a program at the other end of a pipe read each answer before it sends the
        // next command.
        for (std::string line; std::getline(std::cin, line);) std::cout << lumo::runCommand(harness, line) << std::endl;
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "lumo-drive cannot run: " << failure.what() << '\n';
        return 1;
    }
}
