// Replays files through a fuzz target, for a build without libFuzzer: each argument is a file or a folder of them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "fuzz/Run.h"

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!std::filesystem::is_directory(argv[i])) {
            inputs.emplace_back(argv[i]);
            continue;
        }
        // Goes one level deep: folders inside this one are passed over.
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
    }
    // A folder is listed in no set order, so sorting makes each replay run alike.
    std::ranges::sort(inputs);
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    for (const auto& input : inputs) {
        // Named before it runs, since a property that does not hold aborts the process: the last
        // name printed is then the input at fault.
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        // Binary mode keeps line ends as they are, so the target gets the file's exact bytes.
        std::ifstream in(input, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        const std::string bytes = content.str();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
