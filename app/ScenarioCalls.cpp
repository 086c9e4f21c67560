/*
 * Checks the calls that a scenario makes by name and then carries them out. Operations of a
 * component go through one lookup that picks the form fitting the argument; static operations have
 * their argument list compared kind by kind and converted first. A call is noted just before it is
 * made, once the checks have passed. The code counts on runner_.fail not returning, as pointers
 * tested for null are dereferenced right after it.
 */
#include "app/ScenarioCalls.h"

#include "app/JsonMatch.h"
#include "app/ScenarioRunner.h"
#include "platform/TypeRegistry.h"

#include <fmt/format.h>

namespace sitework {

namespace {

// A whole number passes for a float argument, as in a button binding.
bool fits(sw::ArgKind wanted, sw::ArgKind given) {
    return wanted == given || (wanted == sw::ArgKind::Float && given == sw::ArgKind::Int);
}

// The argument as the operation takes it: a whole number becomes a float where one is wanted.
sw::OpArg converted(sw::ArgKind wanted, const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // callStatic has compared the kinds before, so a value reaching the last line is a whole
    // number that is wanted as one; a 3 wanted as Float leaves here as 3.0f.
    if (wanted == sw::ArgKind::Float || value.is_number_float()) {
        return value.get<float>();
    }
    return value.get<int>();
}

sw::ArgKind kindOf(const nlohmann::json& value) {
    if (value.is_string()) {
        return sw::ArgKind::String;
    }
    return value.is_number_integer() ? sw::ArgKind::Int : sw::ArgKind::Float;
}

std::string kindList(const std::vector<sw::ArgKind>& kinds) {
    std::string text;
    for (const sw::ArgKind kind : kinds) {
        text += (text.empty() ? "" : ", ") + std::string(sw::argKindName(kind));
    }
    return text.empty() ? "nothing" : text;
}

} // namespace

const sw::OperationInfo& ScenarioCalls::operation(sw::Component& target, const std::string& name,
                                                  const sw::OpArg& arg) {
    const sw::TypeInfo& type = *target.type();
    // Kept apart from the search for a form, so that an unknown name and a known name with an
    // unfitting argument get different messages; the second lists what the operation takes.
    if (!type.operation(name)) {
        runner_.fail(target.typeName() + " has no operation \"" + name + "\"");
    }
    const sw::OperationInfo* form = type.formFor(name, arg);
    if (!form) {
        runner_.fail(fmt::format("{}.{} takes {}, given {}", target.typeName(), name, type.argsOf(name),
                                 sw::argKindName(sw::kindOf(arg))));
    }
    return *form;
}

void ScenarioCalls::call(sw::Component& target, const std::string& name, const sw::OpArg& arg) {
    const sw::OperationInfo& found = operation(target, name, arg);
    runner_.note(fmt::format("calling {}.{} on {}", target.typeName(), name, target.gameObject().path()));
    runner_.world().call(target, found, arg);
}

nlohmann::json ScenarioCalls::result(sw::Component& target, const std::string& name, const sw::OpArg& arg) {
    const sw::OperationInfo& found = operation(target, name, arg);
    if (!found.result) {
        runner_.fail(target.typeName() + "." + name + " gives no answer to expect");
    }
    runner_.note(fmt::format("calling {}.{} on {}", target.typeName(), name, target.gameObject().path()));
    // Called directly and not through the world as in call, so an exception thrown inside goes up
    // to the caller of this method.
    return found.result(target, arg);
}

const sw::StaticOperationInfo& ScenarioCalls::staticOperation(const std::string& type,
                                                              const std::string& name) {
    const sw::TypeInfo* info = runner_.host().registry().findClass(type);
    if (!info) {
        runner_.fail("no component type or class \"" + type + "\"");
    }
    const sw::StaticOperationInfo* operation = info->staticOperation(name);
    if (!operation) {
        runner_.fail(type + " has no static operation \"" + name + "\"");
    }
    return *operation;
}

nlohmann::json ScenarioCalls::callStatic(const std::string& type, const std::string& name,
                                         const nlohmann::json& args) {
    const sw::StaticOperationInfo& operation = staticOperation(type, name);
    std::vector<sw::ArgKind> given;
    for (const nlohmann::json& arg : args) {
        // kindOf would take a boolean for a Float, so it is turned away before.
        if (arg.is_boolean()) {
            runner_.fail(
                fmt::format("{}.{} takes {}, given true or false", type, name, kindList(operation.args)));
        }
        given.push_back(kindOf(arg));
    }
    // The sizes are compared first because this std::equal reads as many wanted kinds as there are
    // given ones. The lambda swaps its arguments, since fits takes the wanted kind first.
    const bool fitting = given.size() == operation.args.size() &&
                         std::equal(given.begin(), given.end(), operation.args.begin(),
                                    [](sw::ArgKind g, sw::ArgKind w) { return fits(w, g); });
    if (!fitting) {
        runner_.fail(
            fmt::format("{}.{} takes {}, given {}", type, name, kindList(operation.args), kindList(given)));
    }
    std::vector<sw::OpArg> converted;
    for (std::size_t i = 0; i < given.size(); ++i) {
        // Qualified because the local vector of the same name hides the function.
        converted.push_back(sitework::converted(operation.args[i], args[i]));
    }
    runner_.note(fmt::format("calling {}.{} {}", type, name, showJson(args)));
    return operation.call(runner_.world(), converted);
}

} // namespace sitework
