#pragma once

#include "Parts.h"
#include "Workshop.h"
#include "engine/pack/Pack.h"

namespace lumo::bake {

struct Settings {
    std::filesystem::path assets;
    std::filesystem::path cache;
    std::filesystem::path props;
    std::filesystem::path schema;  // without one, components are not checked and get no fields
    Words lent;                    // files whose templates and motions may be used too
    std::string folder;            // the only one to look at; empty for all
};

// Where a pack that arrives in parts says what lies where: beside it, lumo.pack's as lumo.parts.json.
std::filesystem::path partsFile(const std::filesystem::path& pack);

// One run over a directory of assets. Mistakes gather in `errors`.
class Bake {
public:
    explicit Bake(const Settings& settings);

    // Does everything short of rasterising.
    void check();
    // Writes nothing if there is any mistake.
    void writePack(const std::filesystem::path& file);
    // "section key" for all that is declared.
    Words keys() const;
    // The length and limit of each spoken line; with `out`, each is also written there as the pack holds it, as
    // `<folder>/<id>.opus`.
    Words lines(const std::filesystem::path& out = {});

    Errors errors;
    Cache cache;

private:
    std::vector<const Sound*> wantedSounds() const;
    void bakeSound(const Sound& sound);
    void bakeDeclaration(const Sources::Declaration& declaration);
    void bakeBitmaps();
    // `folder` declares it; empty for what is only named by others.
    bool add(AssetKind kind, const std::string& key, const Json& meta, std::string_view blob,
             const std::string& folder);

    const Settings settings;
    const Json schema;
    Props props;
    SvgFiles drawings;
    const Sources sources;
    Pictures pictures;
    Sounds sounds;
    std::mutex packMutex;
    PackWriter pack;
    Parts parts;
    // Of the pictures that are declared, rather than drawn by layouts and rigs.
    std::map<std::string, std::string> pictureFolders;
};

}  // namespace lumo::bake
