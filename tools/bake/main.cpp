/*
 * Turns the command line into settings and a command, then hands the work to the bake classes.
 * Options may stand before, between or after the command's words, and what is left over is the
 * command and its arguments. Commands that draw or search return early without a Bake; the others
 * share one, which gathers the mistakes it finds. Mistakes and thrown exceptions go to standard
 * error and make the exit status 1.
 */
#include <iostream>

#include "Bake.h"
#include "ContactSheet.h"
#include "Places.h"

namespace {

using namespace lumo::bake;

constexpr const char* usage = R"(usage: lumo-bake [--assets DIR] [--schema FILE] [--lend FILE.yaml] COMMAND
  --pack FILE                          bake everything
  --check [FOLDER]                     report mistakes; those in components only with --schema
  --picture SOURCE out.png [SOURCE...] draw picture sources on one sheet
  --icon FILE.svg SIZE out.png         draw a whole SVG file as a square of SIZE pixels
  --props WORD                         search the props' names
  --keys [FOLDER]                      list the declared keys
  --lines [FOLDER]                     list each spoken line's length, limit and speaker
  --speak DIR [FOLDER]                 the same, and write each line as the pack has it to DIR/FOLDER/ID.opus
)";

void print(const Words& lines, std::ostream& out = std::cout) {
    for (const std::string& line : lines) out << line << '\n';
}

void drawPictures(const Settings& settings, Words sources) {
    // The first word that ends in .png is the output, wherever it stands; the other words are
    // sources, kept in order.
    const auto output = std::ranges::find_if(sources, [](const std::string& word) { return word.ends_with(".png"); });
    if (output == sources.end() || sources.size() < 2) throw std::runtime_error(usage);
    // Copied before the erase, which moves later words into the output's place.
    const std::string file = *output;
    sources.erase(output);

    Cache cache(settings.cache);
    Props props(settings.props, cache);
    SvgFiles drawings(settings.assets, props);
    Pictures pictures(drawings, cache);
    // Gives the parsed values a place to name in errors, since they come from no file.
    const SourceFile commandLine{"command line", ""};
    std::vector<std::pair<std::string, Picture>> sheet;
    for (const std::string& source : sources)
        sheet.emplace_back(source, pictures.load(Yaml::parse(commandLine, source)));
    writeContactSheet(sheet, file);
}

// Tells the build what the pack is made from. The folders are listed too, since a new file changes its folder.
void writeDependencies(const Settings& settings, const std::string& pack) {
    // Forms a make rule: the pack is the target, and what follows the colon is what it depends on.
    Words paths = {pack + ":", settings.assets};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(settings.assets))
        paths.push_back(entry.path());
    for (std::string& path : paths) path = replaceAll(path, " ", "\\ ");
    writeFile(pack + ".d", join(paths) + "\n");
}

// Returns whether the sources are free of mistakes.
bool runCommand(Settings settings, const std::string& command, const Words& arguments) {
    if (command == "--picture") {
        drawPictures(settings, arguments);
        return true;
    }
    if (command == "--icon" && arguments.size() == 3) {
        writeIcon(readFile(arguments[0]), std::stoi(arguments[1]), arguments[2]);
        return true;
    }
    if (command == "--props" && arguments.size() == 1) {
        Cache cache(settings.cache);
        print(Props(settings.props, cache).search(arguments[0]));
        return true;
    }
    const bool packs = command == "--pack" && arguments.size() == 1;
    const bool speaks = command == "--speak" && (arguments.size() == 1 || arguments.size() == 2);
    const bool looks = (command == "--check" || command == "--keys" || command == "--lines") && arguments.size() <= 1;
    // A known command with the wrong number of arguments, such as --icon with two, falls through
    // to here as well.
    if (!packs && !looks && !speaks) throw std::runtime_error(usage);
    if (looks && !arguments.empty()) settings.folder = join(split(arguments[0], "/"), "/");
    // The first argument of --speak is the output directory, so its folder comes second.
    if (speaks && arguments.size() == 2) settings.folder = join(split(arguments[1], "/"), "/");

    Bake bake(settings);
    if (packs) {
        // Comes before the bake, so the list is already written if writePack throws.
        writeDependencies(settings, arguments[0]);
        bake.writePack(arguments[0]);
    }
    if (command == "--check") bake.check();
    if (command == "--keys") print(bake.keys());
    if (command == "--lines") print(bake.lines());
    if (speaks) print(bake.lines(arguments[0]));
    // Read last, once the command has run, and kept off standard output, which carries the lists.
    print(bake.errors.messages(), std::cerr);
    return bake.errors.empty();
}

}  // namespace

int main(int argc, char** argv) try {
    Settings settings{.assets = places::assets, .cache = places::cache, .props = places::props};
    Words rest;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // An option that is the last word has no value and lands in `rest`: a lone --assets
        // becomes the command and ends in the usage text.
        const bool hasValue = i + 1 < argc;
        if (word == "--assets" && hasValue) {
            settings.assets = argv[++i];
        } else if (word == "--schema" && hasValue) {
            settings.schema = argv[++i];
        } else if (word == "--lend" && hasValue) {
            // Each --lend adds a file, whereas a repeated --assets or --schema replaces the
            // earlier value.
            settings.lent.push_back(argv[++i]);
        } else {
            rest.push_back(word);
        }
    }
    if (rest.empty()) throw std::runtime_error(usage);
    return runCommand(settings, rest[0], {rest.begin() + 1, rest.end()}) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << trim(error.what()) << '\n';
    return 1;
}
