/*
 * Finds keys of a pack that nothing uses and keys in the code that the pack lacks. A small scanner
 * picks the string literals that look like keys out of C++ text, and a parser reads the look-ups
 * recorded by runs of the app. `check` takes both as starting points, follows the strings in the
 * records of the entries they reach, and reports what stays unreached. It then holds each literal
 * against the same sorted index of baked keys. The functions share no state, so the caller gathers
 * the literals and look-ups first and passes them in with the pack.
 */
#include "keys/Keys.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace lumo::keys {
namespace {

// The ways in which the code starts a key. Pictures declared under short names are reached through layouts.
constexpr std::array kKeyStarts = {"Prefab/", "BookUI/", "anim/", "audio/", "image/", "event:/"};

// `check` indexes only the kinds listed here. Keys of a kind left out are never reported as
// unused, and a literal that names one counts as missing.
constexpr std::array kKinds = {AssetKind::Picture,  AssetKind::Sound,      AssetKind::Layout, AssetKind::Skeleton,
                               AssetKind::Animator, AssetKind::AudioEvent, AssetKind::File};

std::string kindName(AssetKind kind) {
    // Indexed by the enumerator's number, so the order must follow AssetKind. `at` throws for a
    // number past the end.
    constexpr std::array names = {"picture", "sound", "layout", "skeleton", "animator", "audio event", "file"};
    return names.at(static_cast<size_t>(kind));
}

bool startsAsKey(std::string_view text) {
    return std::ranges::any_of(kKeyStarts, [&](std::string_view start) { return text.starts_with(start); });
}

// Calls `found` with each string value in a record, leaving out names of nodes and clips.
template <typename Found>
void eachString(const nlohmann::json& value, const Found& found) {
    if (value.is_string()) return found(value.get_ref<const std::string&>());
    if (value.is_array()) {
        for (const nlohmann::json& item : value) eachString(item, found);
    } else if (value.is_object()) {
        for (const auto& [name, item] : value.items()) {
            // The whole value under "name" is passed over, at any depth, so a node that happens to
            // be called like a key does not keep that key in use.
            if (name != "name") eachString(item, found);
        }
    }
}

}  // namespace

std::vector<Literal> keyLiterals(std::string_view source, std::string_view file) {
    std::vector<Literal> literals;
    int line = 1;
    size_t i = 0;
    // Moves `i` just past `end`, or to the end of the source when `end` does not occur, and counts
    // the newlines on the way.
    const auto skipTo = [&](std::string_view end) {
        const size_t found = source.find(end, i);
        const size_t stop = found == std::string_view::npos ? source.size() : found + end.size();
        line += static_cast<int>(std::count(source.begin() + i, source.begin() + stop, '\n'));
        i = stop;
    };
    while (i < source.size()) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (source.substr(i, 2) == "//") {
            skipTo("\n");
            --line, --i;  // the newline is counted above
        } else if (source.substr(i, 2) == "/*") {
            skipTo("*/");
        } else if (c == 'R' && source.substr(i, 2) == "R\"") {
            // The closing mark depends on the delimiter between the quote and the bracket:
            // R"sql(...)sql" is skipped up to and including )sql". The text inside is not looked
            // at for keys.
            const size_t open = source.find('(', i);
            i += 2;
            skipTo(")" + std::string(source.substr(i, open - i)) + "\"");
        } else if (c == '\'' || c == '"') {
            std::string text;
            for (++i; i < source.size() && source[i] != c && source[i] != '\n'; ++i) {
                // The character after a backslash is taken as it stands, so an escaped quote does
                // not end the literal.
                if (source[i] == '\\' && i + 1 < source.size()) ++i;
                text += source[i];
            }
            ++i;
            // Looks ahead with its own index. `i` stays behind, so the main loop still counts the
            // newlines between the literal and a `+`.
            size_t next = i;
            while (next < source.size() && (source[next] == ' ' || source[next] == '\n')) ++next;
            const bool joined = next < source.size() && source[next] == '+';
            if (c == '"' && startsAsKey(text)) {
                const bool open = joined || text.ends_with('/') || text.ends_with('.') || text.ends_with('_');
                literals.push_back({text, open, std::string(file) + ":" + std::to_string(line)});
            }
        } else {
            ++i;
        }
    }
    return literals;
}

// Splits at the first tab and skips lines without one. Text before the tab that is no number makes
// std::stoi throw.
Asked readAsked(std::string_view text) {
    Asked asked;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        asked.emplace(static_cast<AssetKind>(std::stoi(line.substr(0, tab))), line.substr(tab + 1));
    }
    return asked;
}

Findings check(const Pack& pack, const Asked& asked, const std::vector<Literal>& literals) {
    using Entry = std::pair<AssetKind, std::string>;
    // Sorted, which the search by prefix below relies on. std::less<> lets it be searched with a
    // string_view. One key may be baked under several kinds.
    std::map<std::string, std::vector<AssetKind>, std::less<>> kindsOf;
    std::map<const std::uint8_t*, std::vector<std::string>> soundsOf;  // equal sounds share their bytes
    for (const AssetKind kind : kKinds) {
        for (std::string& key : pack.keys(kind)) {
            if (kind == AssetKind::Sound) soundsOf[pack.blob(kind, key).data()].push_back(key);
            kindsOf[key].push_back(kind);
        }
    }

    std::set<Entry> reached;
    std::vector<Entry> todo;
    // Marks a key under all its kinds. Strings that are no key are ignored, so whole records can
    // be fed in. An entry is queued only when first marked, so records that name each other do not
    // loop.
    const auto reach = [&](std::string_view key) {
        const auto found = kindsOf.find(key);
        if (found == kindsOf.end()) return;
        for (const AssetKind kind : found->second) {
            if (reached.emplace(kind, found->first).second) todo.emplace_back(kind, found->first);
        }
    };
    // The recorded kind is not used: a look-up under one kind marks the key under each kind it
    // has.
    for (const auto& [kind, key] : asked) reach(key);
    for (const Literal& literal : literals) {
        // A prefix does not tell which keys the code completes it to, so it marks none. Those keys
        // must come from a recorded look-up, a full literal or a record.
        if (!literal.prefix) reach(literal.text);
    }
    while (!todo.empty()) {
        // A copy, because pop_back destroys the element and `reach` may grow the vector.
        const auto [kind, key] = todo.back();
        todo.pop_back();
        if (kind == AssetKind::Sound) {
            // Finds the group by address again, so `blob` has to give the same address for a key
            // as it did when the index was built.
            for (const std::string& same : soundsOf.at(pack.blob(kind, key).data())) reach(same);
        }
        eachString(pack.meta(kind, key), reach);
    }

    Findings findings;
    for (const auto& [key, kinds] : kindsOf) {
        if (key.starts_with("picture/") || key.starts_with("animator/")) continue;
        for (const AssetKind kind : kinds) {
            if (!reached.contains({kind, key})) findings.unused.push_back(kindName(kind) + " " + key);
        }
    }
    for (const Literal& literal : literals) {
        // The first key not below the text. Keys that start with a text sort directly from there,
        // so one look is enough: "audio/b" lands on "audio/b1" if that is baked, and otherwise
        // perhaps on "audio/c", which fails the test.
        const auto after = kindsOf.lower_bound(literal.text);
        const bool found = after != kindsOf.end() &&
                           (literal.prefix ? after->first.starts_with(literal.text) : after->first == literal.text);
        if (!found) {
            findings.missing.push_back(literal.where + ": no baked key " + (literal.prefix ? "starts with " : "") +
                                       "\"" + literal.text + "\"");
        }
    }
    return findings;
}

}  // namespace lumo::keys
