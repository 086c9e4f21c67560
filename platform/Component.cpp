/*
 * Forwards a component's requests to the object that owns it and to that object's world: enabling,
 * delayed calls, routines and tweens. Operations are looked up by name in the registered type, so
 * invoke and tweenValue on an unregistered type only log an error. setEnabled and silenced also
 * work before an owner is set; transform, world and startRoutine do not.
 */
#include "platform/Component.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <cxxabi.h>

namespace sw {

Transform& Component::transform() const {
    return owner_->transform();
}

World& Component::world() const {
    return owner_->world();
}

std::string componentKindName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. A name such as
    // sw::Animator is cut after its last colons to Animator; if demangling fails, the raw type
    // name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // Designers know components by their plain name, without the namespace.
    const std::string text = status == 0 ? name.get() : type.name();
    const auto colons = text.rfind("::");
    return colons == std::string::npos ? text : text.substr(colons + 2);
}

std::string Component::typeName() const {
    return type_ ? type_->name : componentKindName(typeid(*this));
}

void Component::setEnabled(bool enabled) {
    if (owner_) {
        owner_->world().setComponentEnabled(*this, enabled);
    } else {
        enabled_ = enabled;
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

bool Component::silenced() const {
    return destroyed_ || (owner_ && owner_->destroying());
}

void Component::invoke(const std::string& operation, float seconds) {
    const OperationInfo* info = type_ ? type_->operation(operation, ArgKind::None) : nullptr;
    if (!info) {
        world().log().error(typeName() + ": no operation \"" + operation + "\" to invoke");
        return;
    }
    world().scheduler().invoke(*this, *info, seconds);
}

bool Component::isInvoking(std::string_view operation) const {
    return world().scheduler().isInvoking(*this, operation);
}

void Component::startRoutine(Routine routine) {
    // Only the object's activity is tested, so a disabled component on an active object gets past
    // this check; a refused routine is dropped.
    if (!owner_->activeInHierarchy()) {
        world().log().error(typeName() + ": timed sequence started on an inactive object");
        return;
    }
    world().scheduler().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    world().scheduler().stopRoutines(*this);
}

void Component::tweenValue(float from, float to, const std::string& operation, float seconds) {
    const OperationInfo* info = type_ ? type_->operation(operation, ArgKind::Float) : nullptr;
    if (!info) {
        world().log().error(typeName() + ": no operation \"" + operation + "\" taking a number to tween");
        return;
    }
    // The tween can outlast the component, so it holds a Ref and looks the component up at each
    // step. info is a plain pointer and must stay valid for the whole tween.
    Ref<Component> self(*this);
    world().tweens().value(*this, from, to, seconds, Tweens::defaultEase, [self, info](float value) {
        if (Component* c = self.get()) {
            c->world().call(*c, *info, value);
        }
    });
}

} // namespace sw
