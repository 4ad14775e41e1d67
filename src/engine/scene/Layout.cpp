#include "engine/scene/Layout.h"

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/draw/Graphics.h"
#include "engine/pack/Pack.h"
#include "engine/platform/Memory.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace lumo {
namespace {

using nlohmann::json;

Vec4 numbersOf(const json& list, Vec4 numbers = {0, 0, 0, 1}) {
    for (int i = 0; i < std::min(4, static_cast<int>(list.size())); ++i) numbers[i] = list[i];
    return numbers;
}

Vec4 numbersAt(const json& node, const char* name, Vec4 fallback) {
    const auto found = node.find(name);
    return found == node.end() ? fallback : numbersOf(*found);
}

Fields fieldsOf(Component& component) {
    Fields fields;
    component.fields(fields);
    return fields;
}

}  // namespace

/// Makes a tree in three passes (objects, then fields, then waking), so that a field may name any object of it.
class TreeBuilder {
public:
    std::vector<ObjectRef> build(const json& nodes, ObjectRef parent) {
        std::vector<std::pair<Component*, const json*>> unset;
        for (const json& node : nodes) {
            const ObjectRef above = m_objects.empty() ? parent : m_objects.at(node.at("parent"));
            Object& object = Scene::get().newObject(above.get());
            m_objects.emplace_back(&object);
            place(object, node);
            if (!node.contains("components")) continue;
            for (const json& entry : node["components"]) {
                Component* component = attach(object, entry.at("type"));
                if (component && entry.contains("fields")) unset.emplace_back(component, &entry["fields"]);
            }
        }
        for (const auto& [component, values] : unset) setFields(*component, *values);
        m_objects.at(0)->syncActive();
        return m_objects;
    }

    ObjectRef copy(const Object& source, ObjectRef parent) {
        const ObjectRef root = copyTree(source, parent.get());
        for (const auto& [from, to] : m_copiedComponents) copyFields(*from, *to);
        root->syncActive();
        return root;
    }

private:
    static void place(Object& object, const json& node) {
        object.name = node.value("name", "");
        object.tag = node.value("tag", "");
        object.localPosition = numbersAt(node, "pos", Vec4(0));
        object.localScale = numbersAt(node, "scale", Vec4(1));
        object.rotation = node.value("rot", 0.f);
        object.yaw = node.value("yaw", 0.f);
        object.size = numbersAt(node, "size", Vec4(0));
        object.pivot = numbersAt(node, "pivot", Vec4(0.5f));
        object.color = numbersAt(node, "color", kWhite);
        object.m_active = node.value("active", true);
    }

    static Component* attach(Object& object, const std::string& type) {
        const Component::Factory factory = ComponentTypes::find(type);
        if (!factory) Log::error("no component type " + type + " for " + object.path());
        return factory ? object.attach(factory) : nullptr;
    }

    void setFields(Component& component, const json& values) const {
        for (const Fields::Field& field : fieldsOf(component).all) {
            const auto found = values.find(std::string(field.name));
            if (found == values.end()) continue;
            std::vector<FieldValue> items;
            if (field.list) {
                for (const json& item : *found) items.push_back(valueOf(field.kind, item));
            } else {
                items.push_back(valueOf(field.kind, *found));
            }
            field.write(items);
        }
    }

    FieldValue valueOf(FieldKind kind, const json& value) const {
        switch (kind) {
            case FieldKind::Bool: return value.get<bool>() ? 1.0 : 0.0;
            case FieldKind::Int:
            case FieldKind::Float: return value.get<double>();
            case FieldKind::Vector:
            case FieldKind::Color: return numbersOf(value);
            case FieldKind::Object: return value.is_null() ? ObjectRef{} : m_objects.at(value);
            case FieldKind::Picture: return value.is_null() ? nullptr : loadPicture(value.get<std::string>());
            default: return value.get<std::string>();
        }
    }

    Object* copyTree(const Object& source, Object* parent) {
        const std::vector<Object*> children = source.m_children;  // The copy may be going into this very list.
        Object& object = Scene::get().newObject(parent);
        m_copiedObjects[&source] = &object;
        object.name = source.name;
        object.tag = source.tag;
        object.localPosition = source.localPosition;
        object.localScale = source.localScale;
        object.rotation = source.rotation;
        object.yaw = source.yaw;
        object.size = source.size;
        object.pivot = source.pivot;
        object.color = source.color;
        object.m_active = source.m_active;
        for (const auto& component : source.m_components) {
            Component* copied = object.attach(component->m_factory);
            copied->m_enabled = component->m_enabled;
            m_copiedComponents.emplace_back(component.get(), copied);
        }
        for (const Object* child : children) {
            if (!child->sealed) copyTree(*child, &object);
        }
        return &object;
    }

    /// References into the copied tree go to the copy; those that lead out of it stay.
    void copyFields(Component& from, Component& to) const {
        const Fields source = fieldsOf(from);
        const Fields target = fieldsOf(to);
        for (size_t i = 0; i < source.all.size(); ++i) {
            std::vector<FieldValue> values = source.all[i].read();
            for (FieldValue& value : values) {
                const ObjectRef* object = std::get_if<ObjectRef>(&value);
                if (object && m_copiedObjects.contains(object->get())) value = m_copiedObjects.at(object->get());
            }
            target.all[i].write(values);
        }
    }

    std::vector<ObjectRef> m_objects;
    std::unordered_map<const Object*, ObjectRef> m_copiedObjects;
    std::vector<std::pair<Component*, Component*>> m_copiedComponents;
};

std::vector<ObjectRef> Layout::build(const json& nodes, ObjectRef parent) {
    return TreeBuilder().build(nodes, parent);
}

namespace {

/// What layouts to come need, read on a worker: the layouts, and the skeletons and animations that they name, and
/// the pictures that they and their skeletons name, once each.
struct ReadAhead {
    std::map<std::string, std::shared_ptr<const json>, std::less<>> layouts;
    std::vector<std::pair<std::string, std::shared_ptr<const void>>> skeletons;
    std::vector<std::pair<std::string, std::shared_ptr<const Animation>>> animations;
    std::vector<std::string> pictures;
};

struct ExpectedLayouts {
    std::future<ReadAhead> coming;
    /// What came last, kept until the next comes.
    ReadAhead kept;
    /// What came before it, let go of on a worker: for a large page, freeing it all took a frame's worth of time.
    /// What is still in use stays with its users.
    std::future<void> retired;
    /// What was asked for last, such as the next spread, which each of the two pages in view asks for.
    std::vector<std::string> askedLayouts;
    int askedFirstShown = -1;
};

/// What is read and held already, taken on the main thread.
struct Held {
    std::map<std::string, std::shared_ptr<const void>, std::less<>> skeletons = Skeleton::held();
    std::map<std::string, std::shared_ptr<const Animation>, std::less<>> animations = Animator::held();
};

/// Any thread may walk, as it reads only the pack and what is held.
struct Walk {
    const Pack& pack;
    const Held& held;
    ReadAhead& found;
    std::set<std::string, std::less<>> seen;
    bool withPictures = true;

    void operator()(const json& value) {
        if (value.is_structured()) {
            for (const json& item : value) (*this)(item);
            return;
        }
        if (!value.is_string()) return;
        const std::string& name = value.get_ref<const std::string&>();
        if (!seen.insert(name).second) return;
        // What is still on its way (in a browser) is read when it has come.
        const auto here = [&](AssetKind kind) { return pack.has(kind, name) && pack.arrived(kind, name); };
        if (withPictures && here(AssetKind::Picture)) found.pictures.push_back(name);
        if (const auto shared = held.animations.find(name); shared != held.animations.end()) {
            found.animations.emplace_back(name, shared->second);
        } else if (here(AssetKind::Animator)) {
            found.animations.emplace_back(name, std::make_shared<Animation>(pack.meta(AssetKind::Animator, name)));
        }
        const auto shared = held.skeletons.find(name);
        if (shared != held.skeletons.end() || here(AssetKind::Skeleton)) {
            // One that is held is walked for its pictures all the same: its parts may not be built yet.
            const std::shared_ptr<const void> baked =
                shared != held.skeletons.end() ? shared->second : Skeleton::readBaked(pack, name);
            found.skeletons.emplace_back(name, baked);
            (*this)(Skeleton::nodesOf(baked));
        }
    }
};

std::shared_ptr<const json> readLayout(const Pack& pack, std::string_view key) {
    json layout = pack.meta(AssetKind::Layout, key);
    return layout.is_null() ? nullptr : std::make_shared<const json>(std::move(layout));
}

/// What was held and is not walked goes with `held`, here on the worker.
ReadAhead readAhead(const Pack& pack, Held held, const Layout::Ahead& ahead) {
    ReadAhead found;
    Walk walk{pack, held, found};
    for (const std::string& name : ahead.alsoNamed) walk(json(name));
    std::vector<const json*> notShown;
    const int firstShown = ahead.firstShown;
    for (const std::string& key : ahead.layouts) {
        const std::shared_ptr<const json> layout = readLayout(pack, key);
        if (!layout) continue;
        found.layouts.emplace(key, layout);
        const json& nodes = layout->at("nodes");
        // Which child of the root each node lies under; the root is under none. A node comes after its parent.
        std::vector<int> under(nodes.size(), -1);
        int rootChildren = 0;
        for (size_t i = 1; i < nodes.size(); ++i) {
            const int parent = nodes[i].at("parent");
            under[i] = parent == 0 ? rootChildren++ : under.at(parent);
        }
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (firstShown < 0 || under[i] < firstShown) {
                walk(nodes[i]);
            } else {
                notShown.push_back(&nodes[i]);
            }
        }
    }
    // Last, so that what is named both ways has its pictures.
    walk.withPictures = false;
    for (const json* node : notShown) walk(*node);
    for (const std::string& name : ahead.inUse) walk(json(name));
    return found;
}

std::shared_ptr<const json> parsedLayout(std::string_view key) {
    const ExpectedLayouts& expected = Engine::get().state<ExpectedLayouts>();
    if (const auto found = expected.kept.layouts.find(key); found != expected.kept.layouts.end()) return found->second;
    return readLayout(Engine::get().pack(), key);
}

}  // namespace

ObjectRef Layout::instantiate(std::string_view key, ObjectRef parent) {
    const std::shared_ptr<const json> layout = parsedLayout(key);
    if (!layout) {
        Log::error("missing layout: " + std::string(key));
        return {};
    }
    return build(layout->at("nodes"), parent).front();
}

void Layout::expect(Ahead ahead) {
    if (!Engine::get().services().pictures.decodesAhead()) return;
    ExpectedLayouts& expected = Engine::get().state<ExpectedLayouts>();
    if (ahead.layouts == expected.askedLayouts && ahead.firstShown == expected.askedFirstShown) return;
    expected.askedLayouts = ahead.layouts;
    expected.askedFirstShown = ahead.firstShown;
    // One that is still coming is waited for; they come far apart.
    expected.coming = std::async(std::launch::async,
                                 [&pack = Engine::get().pack(), held = Held(), ahead = std::move(ahead)]() mutable {
                                     return readAhead(pack, std::move(held), ahead);
                                 });
}

void Layout::takeWhatWasReadAhead() {
    ExpectedLayouts& expected = Engine::get().state<ExpectedLayouts>();
    if (!expected.coming.valid() || expected.coming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    expected.retired =
        std::async(std::launch::async, [old = std::exchange(expected.kept, expected.coming.get())]() mutable {
            // Freed here, rather than with the task, which the frame that starts the next one frees.
            const ReadAhead freed = std::move(old);
        });
    for (const auto& [key, baked] : expected.kept.skeletons) Skeleton::adopt(key, baked);
    for (const auto& [key, animation] : expected.kept.animations) Animator::adopt(key, animation);
    Engine::get().services().pictures.expect(expected.kept.pictures);
}

std::vector<PictureRef> Layout::picturesIn(const Object& root) {
    std::vector<PictureRef> pictures;
    std::set<const Picture*> seen;
    for (const Ref<Component>& component : root.components<Component>(true)) {
        for (const Fields::Field& field : fieldsOf(*component).all) {
            if (field.kind != FieldKind::Picture) continue;
            for (FieldValue& value : field.read()) {
                PictureRef& picture = std::get<PictureRef>(value);
                if (picture && seen.insert(picture.get()).second) pictures.push_back(std::move(picture));
            }
        }
    }
    return pictures;
}

void Layout::keepNearPicturesReady(const std::vector<const Object*>& near, const std::vector<const Object*>& far) {
    // Found anew each time, as parts move from page to page and pages change their pictures.
    std::set<const Picture*> kept;
    for (const Object* root : near) {
        for (const PictureRef& picture : picturesIn(*root)) {
            picture->prepare();
            kept.insert(picture.get());
        }
    }
    for (const Object* root : far) {
        for (const PictureRef& picture : picturesIn(*root)) {
            if (!kept.contains(picture.get())) picture->letGo();
        }
    }
    returnFreedMemory();
}

ObjectRef Object::clone(ObjectRef parent) const {
    return TreeBuilder().copy(*this, parent);
}

}  // namespace lumo
