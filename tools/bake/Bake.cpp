/*
 * Turns the wanted declarations of an asset directory into a pack. check makes the sounds, then
 * bakes the declarations in parallel; writePack goes on to rasterise the bitmaps gathered on the
 * way and to write the files, as long as errors stays empty. Each sound, declaration and bitmap
 * runs inside errors.attempt, so one mistake does not hide the rest. Everything enters the pack
 * through add, so one object serves for one check or writePack: a second pass would meet its own
 * sound keys as duplicates.
 */
#include "Bake.h"

#include "Layout.h"
#include "Places.h"
#include "Typeface.h"
#include "Voice.h"

namespace lumo::bake {

std::filesystem::path partsFile(const std::filesystem::path& pack) {
    // replace_extension changes the path it is called on, hence the copy. Only the last extension
    // goes: a.b.pack gives a.b.parts.json.
    return std::filesystem::path(pack).replace_extension(".parts.json");
}

// Members are built in the order in which the header declares them, and later ones are handed
// earlier ones: errors and cache before sources and sounds, props before drawings, drawings before
// pictures. Keep that order when moving declarations.
Bake::Bake(const Settings& settings)
    : cache(settings.cache),
      settings(settings),
      schema(settings.schema.empty() ? Json() : Json::parse(readFile(settings.schema))),
      props(settings.props, cache),
      drawings(settings.assets, props),
      sources(settings.assets, settings.lent, settings.folder, errors),
      pictures(drawings, cache),
      sounds(sources, settings.assets, cache, errors) {}

bool Bake::add(AssetKind kind, const std::string& key, const Json& meta, std::string_view blob,
               const std::string& folder) {
    // Many threads call this at once, and one lock covers both containers. A refused entry returns
    // before parts notes it, so the two hold the same keys.
    std::lock_guard lock(packMutex);
    if (!pack.add(kind, key, meta, {reinterpret_cast<const std::uint8_t*>(blob.data()), blob.size()})) return false;
    parts.note(kind, key, folder, meta, blob);
    return true;
}

std::vector<const Sound*> Bake::wantedSounds() const {
    std::vector<const Sound*> wanted;
    for (const auto& [name, sound] : sounds.all()) {
        if (sound.wanted) wanted.push_back(&sound);
    }
    return wanted;
}

void Bake::check() {
    const std::vector<const Sound*> wanted = wantedSounds();
    // The slow making is spread over threads before the layouts ask for the lengths of their
    // lines. The loop below then adds the results on one thread, in the order of the list,
    // whichever was finished first.
    inParallel(
        wanted.size(), [&](size_t i) { errors.attempt({}, [&] { sounds.make(*wanted[i]); }); }, "sounds");
    for (const Sound* sound : wanted) errors.attempt({}, [&] { bakeSound(*sound); });

    const auto bakeOne = [&](size_t i) {
        const Sources::Declaration& declaration = sources.declarations[i];
        if (declaration.wanted) errors.attempt(declaration.key.where, [&] { bakeDeclaration(declaration); });
    };
    inParallel(sources.declarations.size(), bakeOne, "layouts and clips");
}

void Bake::bakeSound(const Sound& sound) {
    const Sounds::Made& made = sounds.make(sound);
    Json meta = {{"seconds", made.seconds}};
    if (const Words parts = sounds.parts(sound); !parts.empty()) meta["parts"] = parts;
    // The same bytes go in under each declared key and under the sound's own key, which borrows
    // the place of its source so that a clash can be reported there.
    std::vector<Yaml> keys = sound.declaredKeys();
    keys.push_back(Yaml::of(sound.key(), sound.source.where));
    for (const Yaml& key : keys) {
        if (!add(AssetKind::Sound, key.scalar, meta, made.opus, sound.folder))
            key.fail("duplicate key " + inQuotes(key.scalar));
    }
}

void Bake::bakeDeclaration(const Sources::Declaration& declaration) {
    const std::string& section = declaration.section;
    const std::string& key = declaration.key.scalar;
    if (section == "pictures") {
        Picture picture = pictures.load(declaration.value);
        // Measured first, because the next line moves the picture away.
        const double density = Pictures::density(picture.rect, 1);
        pictures.add(std::move(picture), density, key);
        // Declarations are baked on many threads, so the map needs the lock here. bakeBitmaps
        // reads it without one, as nothing writes to it by then.
        const std::lock_guard lock(packMutex);
        pictureFolders[key] = declaration.folder;
    } else if (section == "events") {
        add(AssetKind::AudioEvent, key, sounds.event(declaration.value), "", declaration.folder);
    } else if (section == "files") {
        add(AssetKind::File, key, Json::object(), readFile(findFile(settings.assets, declaration.value)),
            declaration.folder);
    } else if (section == "layouts" || section == "skeletons") {
        Workshop workshop{sources, pictures, sounds, errors, schema};
        const BakedTree baked = bakeLayout(declaration, workshop);
        add(section == "layouts" ? AssetKind::Layout : AssetKind::Skeleton, key, baked.record, "", declaration.folder);
        for (const auto& [animatorKey, record] : baked.animators) {
            add(AssetKind::Animator, animatorKey, record, "", declaration.folder);
        }
    }
}

void Bake::bakeBitmaps() {
    std::vector<const std::pair<const std::string, Pictures::Bitmap>*> bitmaps;
    for (const auto& entry : pictures.all()) bitmaps.push_back(&entry);
    const auto bakeOne = [&](size_t i) {
        const auto& [key, bitmap] = *bitmaps[i];
        const Box& rect = bitmap.picture.rect;
        // The y axis is flipped, so top and bottom trade places to keep the smaller value first: x
        // 2 to 22 and y 10 to 40 become 2, -40, 22, -10.
        const Json meta = {
            {"rect", {rounded(rect.x), rounded(-rect.bottom()), rounded(rect.right()), rounded(-rect.y)}}};
        errors.attempt(bitmap.picture.where, [&] {
            // Looked up with find, since [] would insert into a map that other threads are
            // reading.
            const auto declared = pictureFolders.find(key);
            add(AssetKind::Picture, key, meta, pictures.webp(bitmap),
                declared == pictureFolders.end() ? "" : declared->second);
        });
    };
    inParallel(bitmaps.size(), bakeOne, "pictures");
}

void Bake::writePack(const std::filesystem::path& file) {
    check();
    // Rasterising waits until all else is free of mistakes, and can add mistakes of its own, so
    // errors is tested again before anything is written.
    if (errors.empty()) bakeBitmaps();
    if (!errors.empty()) return;
    add(AssetKind::File, "font/main", Json::object(), readFile(places::font), "font");
    add(AssetKind::File, "font/first", Json::object(), firstTypeface(places::font, settings.assets), "common");
    // Comes after the last add and before the pack asks partOf about its entries. The parts file
    // is written last because it describes the runs that pack.write returns.
    parts.settle();
    const auto runs =
        pack.write(file, [this](AssetKind kind, const std::string& key) { return parts.partOf(kind, key); });
    writeFile(partsFile(file), PackParts::write(parts.describe(runs)));
}

Words Bake::keys() const {
    // The set sorts the rows and merges equal ones. For sounds, the declared keys are listed but
    // not the sound's own key.
    std::set<std::string> keys;
    for (const auto& declaration : sources.declarations) {
        if (declaration.wanted && sources.find(declaration.section, declaration.key.scalar)) {
            keys.insert(declaration.section + "\t" + declaration.key.scalar);
        }
    }
    for (const Sound* sound : wantedSounds()) {
        for (const Yaml& key : sound->declaredKeys()) keys.insert("sounds\t" + key.scalar);
    }
    return {keys.begin(), keys.end()};
}

Words Bake::lines(const std::filesystem::path& out) {
    std::vector<const Sound*> spoken = wantedSounds();
    std::erase_if(spoken, [](const Sound* sound) { return sound->kind != Sound::Kind::Voice; });
    // Sized beforehand so that each thread fills its own row without a lock and the order stays
    // that of the sounds. A line that fails leaves its row empty, to be erased at the end.
    Words rows(spoken.size());
    inParallel(spoken.size(), [&](size_t i) {
        const Sound& line = *spoken[i];
        errors.attempt(line.source.where, [&] {
            const Yaml* limit = line.source.find("limit");
            const Yaml* speaker = line.source.find("speaker");
            const Sounds::Made& made = sounds.make(line);
            if (!out.empty()) {
                std::filesystem::create_directories(out / line.folder);
                writeFile(out / line.folder / (line.id + ".opus"), made.opus);
            }
            rows[i] = join({inFolder(line.folder, line.id), formatNumber(made.seconds, 2) + " s",
                            limit ? "limit " + limit->text() : "-", speaker ? speaker->text() : "narrator",
                            withoutReadings(line.source.at("text").text())},
                           "\t");
        });
    });
    std::erase(rows, "");
    return rows;
}

}  // namespace lumo::bake
