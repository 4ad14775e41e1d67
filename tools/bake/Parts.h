#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Text.h"
#include "Workshop.h"
#include "engine/pack/Pack.h"

namespace lumo::bake {

// Which part of the pack each entry goes into, for a pack that arrives in parts while the book is played (in a
// browser): what the cover and the consent window show first, then the home pages (home/), what several places share,
// each topic and picture book in the order a child reaches them, and the whole typeface last. An entry belongs to the
// folder that declares it and to every folder whose entries name it, at any depth; one named from several places goes
// with what they share. common/ is the library of all places, whose entries go where they are used; those that only
// the code names go with the home pages.
class Parts {
public:
    // `folder` is empty for what is declared nowhere, such as the pictures that layouts and rigs draw. Entries with
    // the same blob, such as the keys of one sound, go into one part, which holds the blob once.
    void note(AssetKind kind, const std::string& key, const std::string& folder, const Json& meta,
              std::string_view blob);
    // Once all is noted.
    void settle();
    std::size_t partOf(AssetKind kind, const std::string& key) const;
    // With where the writer put each.
    std::vector<PackParts::Part> describe(const std::vector<PackWriter::Run>& runs) const;

private:
    using Name = std::pair<AssetKind, std::string>;
    struct Noted {
        std::string folder;
        Words names;
        std::size_t blob = 0;
    };

    std::map<Name, Noted> m_noted;
    std::map<Name, std::size_t> m_parts;
    Words m_partNames;
};

}  // namespace lumo::bake
