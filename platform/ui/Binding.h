#pragma once

#include "platform/FieldCodec.h"
#include "platform/Ref.h"
#include "platform/TypeRegistry.h"

#include <string>

namespace sw {

// A designer-made connection from a widget event to an operation of a component, called by name. In scene
// data
// {"target": "Canvas/Menu", "component": "MainMenu", "operation": "PlayClicked", "arg": 2}, "arg" optional.
// It is checked when the scene loads: the target must have the component and its type the operation.
class Binding {
public:
    Ref<Component> target;
    std::string component; // the target's registered type name
    std::string operation;
    OpArg arg; // the binding's own argument; none for an operation that takes nothing or the event's value
    ArgKind form = ArgKind::None; // which of the operation's forms it calls (they differ by argument kind)

    // Reads and checks scene data. `event` is the kind of value the widget's event hands over (None for a
    // click, Float for a slider's value): an operation taking that kind may leave out "arg" and receives the
    // value. Of an operation with several forms, "arg" picks the one taking its kind; without "arg", the
    // form taking the event's value, else the one taking nothing.
    static Binding read(const nlohmann::json& value, ArgKind event, const RefResolver& refs);
    nlohmann::json write() const;
    // The same binding in a template copy: a target inside the template becomes its copy.
    Binding remapped(const RefRemap& remap) const;

    // Calls the operation with the binding's own argument, or else with the event's value. A target that has
    // been destroyed (its screen unloaded) is skipped.
    void fire(const OpArg& eventValue = {}) const;
};

// A binding of an event that hands over a value of kind `Event`.
template <ArgKind Event>
struct EventBinding : Binding {};

using ClickBinding = EventBinding<ArgKind::None>;
using ValueBinding = EventBinding<ArgKind::Float>;

template <ArgKind Event>
struct FieldCodec<EventBinding<Event>> {
    static std::string kind() { return "binding"; }
    static void read(const nlohmann::json& v, EventBinding<Event>& out, const RefResolver& refs) {
        static_cast<Binding&>(out) = Binding::read(v, Event, refs);
    }
    static nlohmann::json write(const EventBinding<Event>& v) { return v.write(); }
    static void copy(const EventBinding<Event>& from, EventBinding<Event>& to, const RefRemap& remap) {
        static_cast<Binding&>(to) = from.remapped(remap);
    }
};

} // namespace sw
