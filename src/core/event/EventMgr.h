#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/app/Singleton.h"
#include "core/event/EUIEvent.h"

namespace lumo {

using ABool = bool;
using AInt = int;
using AFloat = float;
using AString = std::string;

/// An event's arguments: sent as `{scene, index}`, read as `objs.getInt(0)`. Reading one that is missing or of another
/// type throws, which is logged and ends that listener's turn.
class EventArgs {
public:
    using Value = std::variant<ABool, AInt, AFloat, AString>;

    EventArgs() = default;
    EventArgs(std::initializer_list<Value> values) : m_values(values) {}

    size_t size() const { return m_values.size(); }
    bool getBool(size_t index) const { return std::get<ABool>(m_values.at(index)); }
    int getInt(size_t index) const { return std::get<AInt>(m_values.at(index)); }
    float getFloat(size_t index) const { return std::get<AFloat>(m_values.at(index)); }
    const std::string& getString(size_t index) const { return std::get<AString>(m_values.at(index)); }

private:
    std::vector<Value> m_values;
};

class IEventListener {
public:
    virtual void onEvent(EUIEvent eId, const EventArgs& objs) = 0;

protected:
    ~IEventListener() = default;
};

/// The broadcast bus: every listener hears every event, at once and in the order of registration.
class EventMgr : public Singleton<EventMgr> {
public:
    using scope = std::function<bool(IEventListener&)>;

    /// A listener is also `Tracked`, and leaves the bus when it expires. Adding it again changes nothing.
    template <class T>
    void addEventListener(T* listener) {
        add({listener, listener});
    }
    void removeEventListener(IEventListener* listener);

    /// Skips the listeners for which `onBefore` is false. One that is added meanwhile does not hear this event, nor
    /// does one that is removed before its turn.
    void sendEvent(EUIEvent eId, const EventArgs& objs = {}, const scope& onBefore = {});

private:
    struct Entry {
        Owner owner;
        IEventListener* listener;
    };
    void add(Entry entry);
    bool has(const IEventListener* listener) const;

    std::vector<Entry> m_listeners;
};

}  // namespace lumo
