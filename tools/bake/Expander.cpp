/*
 * Expands the directives `for`, `if`, `use` and `with` in a Yaml tree and fills in parameters.
 * `expand` walks the tree and hands maps to expandMap; list items and map entries go through
 * `repeat`, which may yield none, one or several values for each. A `use` leads through
 * useTemplates to `instantiate`, which expands the template's body in a Scope of its own. The
 * Scope carries the parameters, the place of use for error messages and the depth of templates.
 */
#include "Expander.h"

#include <algorithm>

#include "Text.h"

namespace lumo::bake {
namespace {

constexpr int deepestUse = 40;

bool isDirective(const std::string& key) {
    return key == "for" || key == "if" || key == "use" || key == "with";
}

// What stands under `value`, if that is all that the map says.
const Yaml* wrappedValue(const Yaml& map) {
    // Any other entry beside `value`, even a `use`, makes it an ordinary map with a key named
    // "value".
    const bool alone = std::ranges::all_of(map.entries, [](const Yaml::Entry& entry) {
        return entry.name() == "value" || entry.name() == "for" || entry.name() == "if";
    });
    return alone ? map.find("value") : nullptr;
}

std::vector<Yaml> valuesOf(const Yaml& column) {
    if (column.isList()) return column.items;
    const size_t dots = column.scalar.find("..");
    const auto first = parseNumber(trim(column.scalar.substr(0, dots)));
    const auto last = dots == std::string::npos ? std::nullopt : parseNumber(trim(column.scalar.substr(dots + 2)));
    // The range 1..4 gives 1, 2, 3, 4, and 1..0 is let through as an empty one, so a count of 0
    // means no rounds. 3..1 fails.
    if (!first || !last || *last < *first - 1) column.fail("'for' needs a list or a rising range such as 1..4");
    std::vector<Yaml> values;
    for (double i = *first; i <= *last; ++i) values.push_back(Yaml::of(formatNumber(i), column.where));
    return values;
}

std::vector<Parameters> rowsOf(const Yaml& loop) {
    std::vector<Parameters> rows;
    // A list holds one map of parameters per round. A map holds one column per parameter instead:
    // x: 1..3 beside y: [a, b, c] gives three rounds, the first with x = 1 and y = a.
    if (loop.isList()) {
        for (const Yaml* row : loop.each()) {
            rows.emplace_back();
            for (const auto& entry : row->map()) rows.back()[entry.name()] = entry.value;
        }
        return rows;
    }
    for (const auto& column : loop.map()) {
        std::vector<Yaml> values = valuesOf(column.value);
        // The first column sets the number of rounds, which the others must match.
        if (&column == &loop.entries.front()) rows.resize(values.size());
        if (values.size() != rows.size()) column.key.fail("the lists of a 'for' differ in length");
        for (size_t i = 0; i < rows.size(); ++i) rows[i][column.name()] = std::move(values[i]);
    }
    return rows;
}

Where usedAt(Where where, const Where& user) {
    where.userFile = user.file;
    where.userLine = user.line;
    return where;
}

}  // namespace

Yaml Expander::expand(const Yaml& value, const Parameters& parameters) const {
    return expand(value, Scope{parameters, {}, 0});
}

Yaml Expander::expandSection(const Yaml& section, Errors& errors) const {
    section.map();
    // With `errors` given, a failing entry is recorded and the next one still gets its turn. Maps
    // further down are expanded without it, so a mistake deep inside ends its whole top-level
    // entry. A failing `use` of the section itself is thrown to the caller.
    return expandMap(section, Scope{}, &errors);
}

Yaml Expander::expand(const Yaml& value, const Scope& scope) const {
    if (value.isMap()) return expandMap(value, scope);
    Yaml result{value.kind, usedAt(value.where, scope.user), value.scalar, {}, {}};
    if (contains(value.scalar, "$")) return substitute(result, scope.parameters);
    for (const Yaml& item : value.items) {
        // One item with a `for` may add several items here, or none.
        repeat(item, scope, [&](const Scope&, Yaml expanded) { result.items.push_back(std::move(expanded)); });
    }
    return result;
}

Yaml Expander::expandMap(const Yaml& map, const Scope& scope, Errors* errors) const {
    Yaml result{Yaml::Kind::Map, usedAt(map.where, scope.user), "", {}, {}};
    for (const auto& entry : map.entries) {
        // Directives are acted on by `repeat` and useTemplates and must not appear in the result.
        if (isDirective(entry.name())) continue;
        const auto expandEntry = [&] {
            repeat(entry.value, scope, [&](const Scope& inner, Yaml value) {
                // The key is expanded anew in each round. It has to contain a parameter that
                // changes, or the second round fails as a duplicate.
                Yaml key = expand(entry.key, inner);
                if (result.find(key.text())) entry.key.fail("duplicate key " + inQuotes(key.scalar));
                result.entries.push_back({std::move(key), std::move(value)});
            });
        };
        if (errors) {
            errors->attempt(entry.key.where, expandEntry);
        } else {
            expandEntry();
        }
    }
    if (!map.find("use")) {
        if (const Yaml* with = map.find("with")) with->fail("'with' needs a 'use'");
        return result;
    }
    Yaml used = useTemplates(map, scope);
    // With no entries of its own the map is replaced by what the template gives, which may then
    // also be a list or a single value.
    if (result.entries.empty()) return used;
    if (!used.isMap() && !used.isNull()) map.fail("nothing can stand beside a template that is not a map");
    used.merge(std::move(result));
    return used;
}

// Visits the expanded value once for each round of its `for` that its `if` lets through.
void Expander::repeat(const Yaml& value, const Scope& scope, const Visit& visit) const {
    const Yaml* loop = value.find("for");
    const Yaml* condition = value.find("if");
    if (!loop && !condition) return visit(scope, expand(value, scope));

    // An `if` without a `for` gets one round with no parameters. The loop is expanded in the outer
    // scope, so its range may depend on parameters.
    for (Parameters& row : loop ? rowsOf(expand(*loop, scope)) : std::vector<Parameters>(1)) {
        Scope inner = scope;
        // A row's parameters hide outer ones of the same name, for this round only.
        for (auto& [name, item] : row) inner.parameters[name] = std::move(item);
        if (condition && !expand(*condition, inner).truthy()) continue;
        if (const Yaml* wrapped = wrappedValue(value)) {
            // Goes through `repeat` again because the wrapped value may have a `for` or `if` of
            // its own, which makes nested loops.
            repeat(*wrapped, inner, visit);
        } else {
            // Does not loop again, since `expand` leaves out the `for` and `if` of the map it is
            // given.
            visit(inner, expand(value, inner));
        }
    }
}

Yaml Expander::useTemplates(const Yaml& map, const Scope& scope) const {
    const Yaml names = expand(map.at("use"), scope);
    const Yaml arguments = map.find("with") ? expand(map.at("with"), scope) : Yaml{};
    for (const auto& argument : arguments.map()) {
        // Several templates can share one `with`, so an argument is accepted if at least one of
        // them declares it.
        const bool declared = std::ranges::any_of(names.each(), [&](const Yaml* name) {
            const Yaml* params = templates.get(*name).find("params");
            return params && params->find(argument.name());
        });
        if (!declared) argument.key.fail("unknown parameter " + inQuotes(argument.name()));
    }
    Yaml result;
    result.where = names.where;
    for (const Yaml* name : names.each()) result.merge(instantiate(*name, arguments, scope));
    return result;
}

Yaml Expander::instantiate(const Yaml& name, const Yaml& arguments, const Scope& caller) const {
    if (caller.depth > deepestUse) name.fail("template " + inQuotes(name.scalar) + " uses itself");
    // A copy, because `params` is removed from it below.
    Yaml body = templates.get(name);
    // The new scope starts without the caller's parameters, so a template sees just what it
    // declares. In nested templates the outermost place of use is kept for messages.
    Scope scope{{}, caller.user.file ? caller.user : name.where, caller.depth + 1};
    if (const Yaml* params = body.find("params")) {
        for (const auto& param : params->map()) {
            const Yaml* given = arguments.find(param.name());
            // A parameter declared without a value is a required one.
            if (!given && param.value.isNull()) {
                name.fail("template " + inQuotes(name.scalar) + " needs parameter " + inQuotes(param.name()));
            }
            // Arguments were expanded by the caller. A default is expanded here, where it can use
            // the parameters declared before it.
            scope.parameters[param.name()] = given ? *given : expand(param.value, scope);
        }
        std::erase_if(body.entries, [](const Yaml::Entry& entry) { return entry.name() == "params"; });
    }
    if (const Yaml* loop = body.find("for")) loop->fail("a template cannot repeat itself: put 'for' beside its 'use'");
    if (const Yaml* condition = body.find("if"); condition && !expand(*condition, scope).truthy()) {
        // An empty map adds no entries when it is merged with the other templates.
        return {Yaml::Kind::Map, name.where, "", {}, {}};
    }
    // A body that is just a `value` lets a template stand for a list or a single value.
    const Yaml* wrapped = wrappedValue(body);
    return expand(wrapped ? *wrapped : body, scope);
}

}  // namespace lumo::bake
