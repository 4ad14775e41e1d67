#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Errors.h"

namespace lumo::bake {

// A YAML value that knows where it was written. Scalars stay text until asked for, so `on` and `y` are plain words,
// and maps keep their order. Asking for the wrong kind throws an Error at the value's place.
struct Yaml {
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    Kind kind = Kind::Null;
    Where where;
    std::string scalar;
    std::vector<Yaml> items;
    std::vector<Entry> entries;

    static Yaml parse(const SourceFile& file, const std::string& text);
    static Yaml of(std::string text, const Where& where);

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    const std::string& text() const;
    double number() const;
    double positive() const;
    bool boolean() const;
    // Anything but nothing, an empty value, 0 and false.
    bool truthy() const;
    std::vector<double> numbers(size_t least, size_t most) const;
    // The entries of a map; nothing counts as an empty one.
    const std::vector<Entry>& map() const;
    // The items of a list and of the lists in it; any other value counts as a list of one.
    std::vector<const Yaml*> each() const;

    const Yaml* find(std::string_view key) const;
    const Yaml& at(std::string_view key) const;
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    // Lays `other` over this value, map by map.
    void merge(Yaml other);

    [[noreturn]] void fail(const std::string& reason) const;
};

struct Yaml::Entry {
    Yaml key;
    Yaml value;

    const std::string& name() const { return key.scalar; }
};

}  // namespace lumo::bake
