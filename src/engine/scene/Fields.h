#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/scene/Object.h"

namespace lumo {

class Picture;
using PictureRef = std::shared_ptr<Picture>;

/// What a layout may write for a field. The last four are texts that the bake checks to be keys of such assets.
enum class FieldKind { Bool, Int, Float, Text, Vector, Color, Picture, Object, Sound, Layout, Skeleton, Animator };

using FieldValue = std::variant<double, std::string, Vec4, PictureRef, ObjectRef>;

/// The members of a component that layouts set, copies take along and the bake checks:
///
///     void fields(Fields& field) override {
///         GameBookPage::fields(field);
///         field("cardAnims", cardAnims);
///     }
///
/// A member may be a number, flag, enumeration, text, `Vec2`, `Color`, `PictureRef`, `ObjectRef`, a `Ref` to a
/// component (the layout names its object), or a vector of these.
class Fields {
public:
    struct Field {
        std::string_view name;
        FieldKind kind;
        bool list;
        std::function<std::vector<FieldValue>()> read;
        std::function<void(const std::vector<FieldValue>&)> write;
    };

    template <class T>
    void operator()(std::string_view name, T& member, FieldKind kind = kindOf<T>()) {
        all.push_back({name, kind, false, [&member] { return std::vector{pack(member)}; },
                       [&member](const std::vector<FieldValue>& values) { member = unpack<T>(values.at(0)); }});
    }

    template <class T>
    void operator()(std::string_view name, std::vector<T>& member, FieldKind kind = kindOf<T>()) {
        const auto read = [&member] {
            std::vector<FieldValue> values;
            for (const T& item : member) values.push_back(pack(item));
            return values;
        };
        const auto write = [&member](const std::vector<FieldValue>& values) {
            member.clear();
            for (const FieldValue& value : values) member.push_back(unpack<T>(value));
        };
        all.push_back({name, kind, true, read, write});
    }

    std::vector<Field> all;

private:
    template <class T>
    static constexpr FieldKind kindOf() {
        if (std::is_same_v<T, bool>) return FieldKind::Bool;
        if (std::is_integral_v<T> || std::is_enum_v<T>) return FieldKind::Int;
        if (std::is_floating_point_v<T>) return FieldKind::Float;
        if (std::is_same_v<T, std::string>) return FieldKind::Text;
        if (std::is_same_v<T, Vec2>) return FieldKind::Vector;
        if (std::is_same_v<T, Color>) return FieldKind::Color;
        return std::is_same_v<T, PictureRef> ? FieldKind::Picture : FieldKind::Object;
    }

    template <class T>
    static constexpr bool kIsComponentRef = std::is_base_of_v<RefBase, T> && !std::is_same_v<T, ObjectRef>;

    template <class T>
    static FieldValue pack(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return static_cast<double>(value);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return Vec4(value, 0, 0);
        } else if constexpr (kIsComponentRef<T>) {
            return value ? value->object() : ObjectRef{};
        } else {
            return value;
        }
    }

    template <class T>
    static T unpack(const FieldValue& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(unpack<int>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(std::get<double>(value));
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return Vec2(std::get<Vec4>(value));
        } else if constexpr (kIsComponentRef<T>) {
            const ObjectRef object = std::get<ObjectRef>(value);
            const T component = object ? object->component<std::remove_pointer_t<decltype(T{}.get())>>() : T{};
            if (object && !component) reportMissingComponent(*object);
            return component;
        } else {
            return std::get<T>(value);
        }
    }

    static void reportMissingComponent(const Object& object);
};

/// The components that layouts can name.
namespace ComponentTypes {
bool add(std::string name, Component::Factory factory);
/// Null for an unknown name.
Component::Factory find(std::string_view name);
/// Every type with the kinds of its fields, as JSON: what the bake checks layouts against.
std::string schema();
}  // namespace ComponentTypes

/// In a component's source file: lets layouts name it.
#define LUMO_COMPONENT(Type)                               \
    [[maybe_unused]] static const bool kRegistered##Type = \
        ::lumo::ComponentTypes::add(#Type, &::lumo::makeComponent<Type>)

}  // namespace lumo
