/*
 * Parses YAML into a tree whose nodes remember their source line, and offers checked access to it.
 * Expressions are shielded before yaml-cpp sees the text, and its events then build nodes on a
 * stack of open lists and maps, restoring the shielded signs in each scalar. The accessors turn a
 * wrong kind or value into an error at the node's own line, so callers can read without checking
 * first.
 */
#include "Yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "Text.h"

namespace lumo::bake {
namespace {

// YAML would end a plain scalar at these signs, so inside `$(...)` they travel as characters of private use.
constexpr std::pair<std::string_view, std::string_view> standIns[] = {
    {"?", "\uE000"}, {":", "\uE001"}, {",", "\uE002"}};

// Swaps the signs only while inside parentheses opened by `$(`. In `$(f(a, b) ? 1 : 2)` the inner
// pair raises the depth to 2 and back to 1, so the question mark and colon are still covered. No
// line is added or removed, which keeps the parser's line numbers true.
std::string shieldExpressions(const std::string& text) {
    std::string result;
    int depth = 0;
    char previous = 0;
    for (const char c : text) {
        if (c == '(' && (depth > 0 || previous == '$')) ++depth;
        if (c == ')' && depth > 0) --depth;
        // An expression left open ends with its line, so it cannot change the signs in the rest of
        // the text.
        if (c == '\n') depth = 0;
        std::string_view piece(&c, 1);
        for (const auto& [sign, standIn] : standIns) {
            if (depth > 0 && piece == sign) piece = standIn;
        }
        result += piece;
        previous = c;
    }
    return result;
}

class TreeBuilder : public YAML::EventHandler {
public:
    explicit TreeBuilder(const SourceFile& file) : file(file) {}

    Yaml root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(make(Yaml::Kind::Null, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded only once its node is finished, so an alias within that node finds
        // nothing here.
        if (!anchors.contains(anchor)) make(Yaml::Kind::Null, mark).fail("broken YAML: an alias inside its anchor");
        // The alias becomes a copy of the anchored node, and that copy keeps the anchor's line for
        // error messages.
        add(anchors[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Yaml value = make(Yaml::Kind::Scalar, mark);
        value.scalar = text;
        // Keys arrive as scalars too, so their signs are restored as well.
        for (const auto& [sign, standIn] : standIns) value.scalar = replaceAll(std::move(value.scalar), standIn, sign);
        add(std::move(value), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.emplace_back(make(Yaml::Kind::List, mark), anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.emplace_back(make(Yaml::Kind::Map, mark), anchor);
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override {
        Yaml& map = open.back().first;
        // Until the map ends, its keys and values lie alternately in items, as the events brought
        // them. Pairing them here lets a key be checked against the entries before it, so the
        // second of two equal keys is the one reported.
        for (size_t i = 0; i + 1 < map.items.size(); i += 2) {
            Yaml::Entry entry{std::move(map.items[i]), std::move(map.items[i + 1])};
            if (!entry.key.isScalar()) entry.key.fail("broken YAML: a key must be text");
            if (map.find(entry.name())) entry.key.fail("duplicate key " + inQuotes(entry.name()));
            // An absent value has no text of its own to point at, so its errors go to the line of
            // its key.
            if (entry.value.isNull()) entry.value.where = entry.key.where;
            map.entries.push_back(std::move(entry));
        }
        // A finished map keeps its content in entries alone.
        map.items.clear();
        close();
    }

private:
    Yaml make(Yaml::Kind kind, const YAML::Mark& mark) const {
        Yaml value;
        value.kind = kind;
        // The parser counts lines from 0. The position is given the file's address, so the
        // SourceFile should outlive the tree.
        value.where = {&file, mark.line + 1};
        return value;
    }

    void close() {
        // The node has to leave the stack before it is added, or it would be put into itself
        // instead of its parent.
        auto [value, anchor] = std::move(open.back());
        open.pop_back();
        add(std::move(value), anchor);
    }

    void add(Yaml value, YAML::anchor_t anchor) {
        // Stores a copy first, as the value is moved away below.
        if (anchor != YAML::NullAnchor) anchors[anchor] = value;
        if (open.empty()) {
            root = std::move(value);
        } else {
            open.back().first.items.push_back(std::move(value));
        }
    }

    const SourceFile& file;
    // The collections begun but not yet ended, outermost first, each with its anchor to record
    // when it closes.
    std::vector<std::pair<Yaml, YAML::anchor_t>> open;
    std::map<YAML::anchor_t, Yaml> anchors;
};

}  // namespace

Yaml Yaml::parse(const SourceFile& file, const std::string& text) {
    std::istringstream in(shieldExpressions(text));
    TreeBuilder builder(file);
    try {
        // Reads one document; more that follow in the same text are ignored.
        YAML::Parser(in).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw Error({&file, error.mark.line + 1}, "broken YAML: " + error.msg);
    }
    return std::move(builder.root);
}

Yaml Yaml::of(std::string text, const Where& where) {
    return {Kind::Scalar, where, std::move(text), {}, {}};
}

const std::string& Yaml::text() const {
    // YAML takes an unquoted `#` after a space as the start of a comment, so `color: #fff` has no
    // value.
    if (isNull()) fail("a value is missing (one that starts with # needs quotes)");
    if (!isScalar()) fail(std::string("expected text, not a ") + (isList() ? "list" : "map"));
    return scalar;
}

double Yaml::number() const {
    if (!isScalar()) fail("expected a number");
    const auto value = parseNumber(scalar);
    if (!value) fail("expected a number, not " + inQuotes(scalar));
    return *value;
}

double Yaml::positive() const {
    if (number() <= 0) fail("expected a number above 0");
    return number();
}

bool Yaml::boolean() const {
    if (scalar == "true" || scalar == "1") return true;
    if (scalar == "false" || scalar == "0") return false;
    fail("expected true or false");
}

// Never fails, unlike boolean(): null, an empty list or map, empty text, `false` and a number
// equal to 0 are false. Text that is no number counts as true, since an empty optional differs
// from 0.0.
bool Yaml::truthy() const {
    if (!isScalar()) return !items.empty() || !entries.empty();
    return !scalar.empty() && scalar != "false" && parseNumber(scalar) != 0.0;
}

// Counts after each() has flattened the node, so a lone number passes as a list of one.
std::vector<double> Yaml::numbers(size_t least, size_t most) const {
    std::vector<double> values;
    for (const Yaml* item : each()) values.push_back(item->number());
    if (values.size() < least || values.size() > most) {
        fail("expected " + std::to_string(least) + (most > least ? " to " + std::to_string(most) : "") + " numbers");
    }
    return values;
}

// Null counts as an empty map, so a key with nothing after it is accepted.
const std::vector<Yaml::Entry>& Yaml::map() const {
    if (!isMap() && !isNull()) fail("expected a map");
    return entries;
}

// Flattens nested lists and drops nulls: `[a, [b, c], null]` gives a, b and c, and a lone value
// gives itself. The pointers lead into this tree and hold only while it stays unchanged.
std::vector<const Yaml*> Yaml::each() const {
    if (isNull()) return {};
    if (!isList()) return {this};
    std::vector<const Yaml*> all;
    for (const Yaml& item : items) {
        for (const Yaml* inner : item.each()) all.push_back(inner);
    }
    return all;
}

// Gives null on a node that is no map too, as it has no entries.
const Yaml* Yaml::find(std::string_view key) const {
    for (const Entry& entry : entries) {
        if (entry.name() == key) return &entry.value;
    }
    return nullptr;
}

const Yaml& Yaml::at(std::string_view key) const {
    const Yaml* value = find(key);
    if (!value) fail(inQuotes(key) + " is missing");
    return *value;
}

void Yaml::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : map()) {
        if (std::ranges::find(keys, entry.name()) == keys.end())
            entry.key.fail("unknown key " + inQuotes(entry.name()));
    }
}

// Lays `other` over this node. Maps join key by key, while text, lists and nulls replace what was
// there: `{a: 1, b: {c: 2}}` with `{b: {d: 3}}` gives `{a: 1, b: {c: 2, d: 3}}`, but with `{b: 5}`
// it gives `{a: 1, b: 5}`. New keys go to the end.
void Yaml::merge(Yaml other) {
    if (!isMap() || !other.isMap()) {
        *this = std::move(other);
        return;
    }
    for (Entry& entry : other.entries) {
        const auto mine = std::ranges::find(entries, entry.name(), &Entry::name);
        if (mine == entries.end()) {
            entries.push_back(std::move(entry));
        } else {
            mine->value.merge(std::move(entry.value));
        }
    }
}

void Yaml::fail(const std::string& reason) const {
    throw Error(where, reason);
}

}  // namespace lumo::bake
