#include <iostream>

#include "ContactSheet.h"
#include "Places.h"

using namespace lumo::bake;

int main(int argc, char** argv) try {
    const Words words(argv + 1, argv + argc);
    Cache cache(places::cache);
    Props props(places::props, cache);
    if (words.size() == 2 && words[0] == "--props") {
        std::cout << join(props.search(words[1]), "\n") << "\n";
        return 0;
    }
    if (words.size() < 3 || words[0] != "--picture") {
        std::cerr << "usage: lumo-bake --picture SOURCE out.png [SOURCE...] | --props WORD\n";
        return 2;
    }
    SvgFiles files(places::assets, props);
    Pictures pictures(files, cache);
    const SourceFile commandLine{"command line", ""};
    std::vector<std::pair<std::string, Picture>> sheet;
    for (size_t i = 1; i < words.size(); ++i) {
        if (i != 2) sheet.emplace_back(words[i], pictures.load(Yaml::parse(commandLine, words[i])));
    }
    writeContactSheet(sheet, words[2]);
} catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
}
