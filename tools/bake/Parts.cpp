#include "Parts.h"

#include <algorithm>
#include <functional>

namespace lumo::bake {
namespace {

// What the cover and the consent window show, which the book opens with: all else may still be on its way. A test
// opens them with only this part at hand.
constexpr const char* kFirstRoots[] = {
    // The covers and the consent window.
    "Prefab/page/cover/coverPageA", "Prefab/page/cover/coverPageB", "Prefab/page/cover/backCoverPageA",
    "Prefab/page/cover/backCoverPageB", "Prefab/book/table", "Prefab/comm/publicSounds",
    "Prefab/page/comm/globalAnim/getStone", "Prefab/page/comm/globalAnim/waWo", "Prefab/page/comm/globalAnim/yeYi",
    "Prefab/AlertWnd/ServiceWnd", "Prefab/AlertWnd/WndBgMask", "anim/wnd/welcome", "audio/anim/home.welcome",
    "audio/comm/consent", "image/stone/get/0", "text/privacy", "text/privacy-online", "font/first",
    // The wait picture, which shows while the rest of a page is on its way.
    "Prefab/AlertWnd/WaitWnd", "audio/comm/waitPages", "audio/comm/waitLonger"};
// The topics in the book's order, then the picture books' engine and the books in the level menu's order.
constexpr const char* kOrder[] = {"ca", "eb", "af",  "bsg", "fyf", "um", "se",   "picturebook",
                                  "tt", "ec", "pgc", "ff",  "sp",  "fd", "bhvf", "cabook"};
constexpr const char* kFirst = "first";
constexpr const char* kHome = "home";
constexpr const char* kShared = "shared";
constexpr const char* kLibrary = "common";
constexpr const char* kTypeface = "font";

void namesIn(const Json& value, Words& names) {
    if (value.is_string()) {
        names.push_back(value.get<std::string>());
    } else if (value.is_structured()) {
        for (const Json& item : value) namesIn(item, names);
    }
}

}  // namespace

void Parts::note(AssetKind kind, const std::string& key, const std::string& folder, const Json& meta,
                 std::string_view blob) {
    Noted& noted = m_noted[{kind, key}];
    noted.folder = folder;
    namesIn(meta, noted.names);
    noted.blob = blob.empty() ? 0 : std::hash<std::string_view>()(blob);
}

void Parts::settle() {
    std::map<std::string, std::vector<Name>> byKey;
    for (const auto& [name, noted] : m_noted) byKey[name.second].push_back(name);

    // The folders that use each entry, at any depth.
    std::map<Name, std::set<std::string>> users;
    std::map<std::string, std::set<Name>> reached;
    const std::function<void(const std::string&, const Name&)> reach = [&](const std::string& folder,
                                                                           const Name& name) {
        if (!reached[folder].insert(name).second) return;
        users[name].insert(folder);
        for (const std::string& named : m_noted.at(name).names) {
            if (const auto found = byKey.find(named); found != byKey.end()) {
                for (const Name& entry : found->second) reach(folder, entry);
            }
        }
    };
    const auto reachKey = [&](const std::string& folder, const std::string& key) {
        if (const auto found = byKey.find(key); found != byKey.end()) {
            for (const Name& entry : found->second) reach(folder, entry);
        }
    };
    for (const char* root : kFirstRoots) reachKey(kFirst, root);
    // What common/ declares is the library of all places: it goes where it is used.
    for (const auto& [name, noted] : m_noted) {
        if (!noted.folder.empty() && noted.folder != kLibrary) reach(noted.folder, name);
    }
    // What only the code names goes with the home pages, as nothing tells where it is used.
    for (const auto& [name, noted] : m_noted) {
        if (noted.folder == kLibrary && !users.contains(name)) reach(kHome, name);
    }

    m_partNames = {kFirst, kHome, kShared};
    m_partNames.insert(m_partNames.end(), std::begin(kOrder), std::end(kOrder));
    std::set<std::string> others;
    for (const auto& [name, folders] : users) {
        for (const std::string& folder : folders) {
            if (std::ranges::find(m_partNames, folder) == m_partNames.end() && folder != kTypeface) {
                others.insert(folder);
            }
        }
    }
    m_partNames.insert(m_partNames.end(), others.begin(), others.end());
    m_partNames.push_back(kTypeface);

    // Entries that share a blob share their users.
    std::map<std::size_t, std::set<std::string>> usersOfBlob;
    for (const auto& [name, noted] : m_noted) {
        if (noted.blob != 0) usersOfBlob[noted.blob].insert(users[name].begin(), users[name].end());
    }
    for (const auto& [name, noted] : m_noted) {
        if (noted.blob != 0) users[name] = usersOfBlob.at(noted.blob);
    }

    const auto partNamed = [&](const std::string& part) {
        return static_cast<std::size_t>(std::ranges::find(m_partNames, part) - m_partNames.begin());
    };
    for (const auto& [name, noted] : m_noted) {
        const std::set<std::string>& folders = users[name];
        std::string part = kShared;
        if (folders.contains(kFirst)) {
            part = kFirst;
        } else if (folders.contains(kHome) || folders.empty()) {
            part = kHome;
        } else if (folders.size() == 1) {
            part = *folders.begin();
        }
        m_parts[name] = partNamed(part);
    }
}
std::size_t Parts::partOf(AssetKind kind, const std::string& key) const {
    return m_parts.at({kind, key});
}

std::vector<PackParts::Part> Parts::describe(const std::vector<PackWriter::Run>& runs) const {
    std::vector<PackParts::Part> parts;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        parts.push_back(
            {i < m_partNames.size() ? m_partNames[i] : std::to_string(i), runs[i].first, runs[i].second, {}});
    }
    // A part needs those that hold what its entries name.
    std::map<std::string, std::vector<Name>> byKey;
    for (const auto& [name, noted] : m_noted) byKey[name.second].push_back(name);
    for (const auto& [name, noted] : m_noted) {
        const std::size_t part = m_parts.at(name);
        for (const std::string& named : noted.names) {
            const auto found = byKey.find(named);
            if (found == byKey.end()) continue;
            for (const Name& entry : found->second) {
                const int other = static_cast<int>(m_parts.at(entry));
                std::vector<int>& needs = parts.at(part).needs;
                if (other != static_cast<int>(part) && std::ranges::find(needs, other) == needs.end()) {
                    needs.push_back(other);
                }
            }
        }
    }
    for (PackParts::Part& part : parts) std::ranges::sort(part.needs);
    return parts;
}

}  // namespace lumo::bake
