#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Cache.h"
#include "Parallel.h"
#include "Sources.h"
#include "Wave.h"

namespace lumo::bake {

// A spoken line, an effect or a piece of music, as it is declared.
struct Sound {
    enum class Kind { Voice, Effect, Music };

    Kind kind;
    std::string folder;
    std::string id;
    Yaml source;  // always a map
    bool wanted;

    std::string key() const { return "audio/anim/" + folder + "." + id; }
    std::vector<Yaml> declaredKeys() const;
};

// Makes each sound when it is first asked for.
class Sounds {
public:
    struct Made {
        double seconds;
        std::string opus;
    };

    Sounds(const Sources& sources, std::filesystem::path root, Cache& cache, Errors& errors);

    const Sound& find(const Yaml& name) const { return sounds.get(name); }
    const std::map<std::string, Sound>& all() const { return sounds.all(); }
    const Made& make(const Sound& sound);
    // The record of an audio event.
    nlohmann::json event(const Yaml& source) const;
    // The keys of the sounds that a mix is made of, in its order.
    Words parts(const Sound& sound) const;

private:
    struct Ingredient {
        const Sound& sound;
        double at;
    };

    std::string recipe(const Sound& sound, int depth = 0) const;
    Wave render(const Sound& sound) const;
    Wave renderLine(const Sound& line) const;
    Wave renderTune(const Sound& sound) const;
    std::vector<Ingredient> ingredients(const Sound& sound) const;
    std::filesystem::path recording(const Sound& line) const;
    void addVariants(const Yaml& choice, const nlohmann::json& when, nlohmann::json& variants) const;

    std::filesystem::path root;
    Cache& cache;
    Names<Sound> sounds{"sound"};
    Memo<Made> made;
};

}  // namespace lumo::bake
