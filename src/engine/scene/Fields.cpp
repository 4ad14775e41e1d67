/*
 * Keeps component factories by name and describes their fields as JSON. `add` fills the table that
 * `find` searches, and `schema` makes a sample of each type to ask it for its fields.
 */
#include "engine/scene/Fields.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace lumo {
namespace {

// In the order of `FieldKind`, whose value is the index here.
constexpr std::array kKindNames{"bool",    "int",    "float", "text",   "vector",   "color",
                                "picture", "object", "sound", "layout", "skeleton", "animator"};

std::map<std::string, Component::Factory, std::less<>>& factories() {
    // Made on first use, as components register from static initialisers, whose order across
    // source files is not fixed.
    static std::map<std::string, Component::Factory, std::less<>> table;
    return table;
}

}  // namespace

void Fields::reportMissingComponent(const Object& object) {
    Log::error("a field names " + object.path() + ", which lacks the component that the field wants");
}

bool ComponentTypes::add(std::string name, Component::Factory factory) {
    if (!factories().emplace(name, factory).second) throw std::logic_error("two components are named " + name);
    return true;
}

Component::Factory ComponentTypes::find(std::string_view name) {
    const auto found = factories().find(name);
    return found == factories().end() ? nullptr : found->second;
}

std::string ComponentTypes::schema() {
    nlohmann::json schema;
    for (const auto& [name, factory] : factories()) {
        const std::unique_ptr<Component> sample = factory();
        Fields fields;
        sample->fields(fields);
        // A type without fields is thus listed as an empty object, not left out.
        schema[name] = nlohmann::json::object();
        for (const Fields::Field& field : fields.all) {
            const std::string kind = kKindNames.at(static_cast<size_t>(field.kind));
            schema[name][std::string(field.name)] = field.list ? kind + "[]" : kind;
        }
    }
    return schema.dump(1);
}

}  // namespace lumo
