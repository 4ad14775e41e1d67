// Fails when a baked key is used by nothing, or when the code names a key that is not baked. What the app looked up
// comes from the files that the test run wrote (LUMO_ASKED_KEYS), so run it after the tests.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "keys/Keys.h"

namespace {

// Binary mode keeps the bytes as they are on disk.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The try block spans the whole function, so a missing source folder or a malformed record ends in
// a message and exit code 1, the same code as for findings. Wrong usage gives 2.
int main(int argc, char** argv) try {
    using namespace lumo::keys;
    // The count is tested first, so argv[1] to argv[4] exist when they are read.
    if (argc < 5 || std::string_view(argv[1]) != "--pack" || std::string_view(argv[3]) != "--asked") {
        std::cerr << "usage: lumo-keys --pack FILE --asked FOLDER SOURCE_FOLDER...\n";
        return 2;
    }
    const std::filesystem::path packFile = argv[2];
    const std::filesystem::path askedFolder = argv[4];

    Asked asked;
    int records = 0;
    // Records belong to a pack by file name: for "out/lumo.pack" only files starting with "lumo-"
    // are read, so records of other packs can lie in the same folder.
    const std::string ours = packFile.stem().string() + "-";
    // A folder that does not exist is no error here; it leads to the message about missing records
    // below.
    if (std::filesystem::is_directory(askedFolder)) {
        for (const auto& entry : std::filesystem::directory_iterator(askedFolder)) {
            if (!entry.path().filename().string().starts_with(ours)) continue;
            // Joins the runs: a key that any one of them asked for counts as asked for, and
            // repeats fall away.
            asked.merge(readAsked(readFile(entry.path())));
            ++records;
        }
    }
    // Stops before the check, since without look-ups each key that the code only builds at run
    // time could be listed as unused.
    if (records == 0) {
        std::cerr << "no run of the app recorded its look-ups in " << askedFolder << "\n";
        return 1;
    }

    std::vector<Literal> literals;
    for (int i = 5; i < argc; ++i) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::vector<Literal> found = keyLiterals(readFile(entry.path()), entry.path().string());
            literals.insert(literals.end(), found.begin(), found.end());
        }
    }

    const lumo::Pack pack(packFile);
    const Findings findings = check(pack, asked, literals);
    for (const std::string& line : findings.missing) std::cout << line << "\n";
    for (const std::string& line : findings.unused) std::cout << "unused: " << line << "\n";
    // The asked count is of pairs, so a key asked for under two kinds counts twice. The literals
    // are counted by place, so a name written in two files counts twice too.
    std::cout << records << " runs asked for " << asked.size() << " keys; the code names " << literals.size() << "; "
              << findings.missing.size() << " missing, " << findings.unused.size() << " unused\n";
    if (!findings.unused.empty()) {
        std::cout
            << "An unused key is either made for nothing (remove it from the YAML) or asked for only on a way that\n"
               "no test takes: take that way in a test, or name the key in the page's record through PagePaths or\n"
               "baked() (src/book/kit/BaseCfgModel.h), which looks it up as the record is made.\n";
    }
    return findings.missing.empty() && findings.unused.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
}
