/*
 * Writes the live state of the game as indented text to the stream the printer was given. The
 * scene listing goes from each scene's roots down through the transforms' children, one line per
 * object with its components; the object view instead spells out a single object, reading each
 * component's fields through the field list of its registered type. Values are formatted as JSON
 * on the way out. Components already destroyed but still held by their object are left out of
 * both.
 */
#include "app/ScenePrinter.h"

#include "app/JsonMatch.h"
#include "platform/audio/AudioSource.h"
#include "platform/FieldCodec.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <fmt/format.h>
#include <ostream>

namespace sitework {

namespace {

// Gives, for example, "  [DemoMover, AudioSource (disabled)]", or nothing at all, brackets
// included, when no live component is left.
std::string componentList(const sw::GameObject& object) {
    std::string list;
    for (const auto& component : object.components()) {
        if (component->destroyed()) {
            continue;
        }
        list +=
            (list.empty() ? "" : ", ") + component->typeName() + (component->enabled() ? "" : " (disabled)");
    }
    return list.empty() ? "" : "  [" + list + "]";
}

std::string activeText(const sw::GameObject& object) {
    // The object's own switch is tested first, so "(inactive in hierarchy)" means that the object
    // itself is on and something above it is off.
    if (!object.activeSelf()) {
        return " (inactive)";
    }
    return object.activeInHierarchy() ? "" : " (inactive in hierarchy)";
}

// Printing builds nothing: it shows the game as it stands.
std::string activity(const sw::GameObject& object) {
    return activeText(object) + (object.deferred() ? " (content not built yet)" : "");
}

// Goes through the field codec so that a position reads the same here as a vector field of a
// component.
std::string vec(sw::Vec3 v) {
    return showJson(sw::FieldCodec<sw::Vec3>::write(v));
}

// What a source is doing besides its fields: playing or not, how far in, the one-shots of each clip.
std::string soundState(const sw::AudioSource& source) {
    return fmt::format("    playing: {}, time: {}, one-shots: {}\n", source.isPlaying(),
                       showJson(source.time()), showJson(source.oneShotsByClip()));
}

} // namespace

void ScenePrinter::printScenes(sw::World& world) {
    out_ << "listener volume " << showJson(world.audio().listenerVolume) << '\n';
    sw::SceneManager& scenes = world.scenes();
    for (const auto& scene : scenes.loadedScenes()) {
        printScene(*scene, scene.get() == scenes.activeScene());
    }
    // The kept scene is printed apart from the loaded ones, only when it holds something, and
    // never as the active scene.
    if (!scenes.keptScene().roots().empty()) {
        printScene(scenes.keptScene(), false);
    }
}

void ScenePrinter::printScene(const sw::Scene& scene, bool active) {
    // A negative build index prints no index.
    out_ << fmt::format("scene \"{}\"{}{}\n", scene.name(), active ? " (active)" : "",
                        scene.buildIndex() >= 0 ? fmt::format(" build index {}", scene.buildIndex()) : "");
    for (const sw::GameObject* root : scene.roots()) {
        printTree(*root, 1);
    }
}

// Depth 1, a scene's root, is indented by two spaces, and each level below it by two more.
void ScenePrinter::printTree(const sw::GameObject& object, int depth) {
    out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name() << activity(object)
         << componentList(object) << '\n';
    for (const sw::Transform* child : object.transform().children()) {
        printTree(child->gameObject(), depth + 1);
    }
}

void ScenePrinter::printObject(const sw::GameObject& object) {
    const sw::Transform& transform = object.transform();
    out_ << fmt::format("{}{}  tag {}, layer {}, active self {}, active in hierarchy {}\n", object.path(),
                        object.scene() ? " in scene \"" + object.scene()->name() + "\"" : "", object.tag(),
                        object.world().registry().layers().name(object.layer()), object.activeSelf(),
                        object.activeInHierarchy());
    // The scale is the object's own, so a parent's scaling does not show in it.
    out_ << fmt::format("  position {}, rotation {}, scale {}\n", vec(transform.position()),
                        vec(transform.eulerAngles()), vec(transform.localScale()));
    std::string children;
    for (const sw::Transform* child : transform.children()) {
        children += (children.empty() ? "" : ", ") + child->gameObject().name();
    }
    if (!children.empty()) {
        out_ << "  children: " << children << '\n';
    }
    for (const auto& component : object.components()) {
        if (component->destroyed()) {
            continue;
        }
        out_ << "  " << component->typeName() << (component->enabled() ? "" : " (disabled)") << '\n';
        // Without a registered type there is no field list to go through, so the component's name
        // line is all that is printed.
        if (!component->type()) {
            continue;
        }
        // write() takes the value out of the component and returns it as JSON; the component is
        // not changed.
        for (const sw::FieldInfo& field : component->type()->fields) {
            out_ << "    " << field.name << ": " << showJson(field.write(*component)) << '\n';
        }
        // The cast yields null for other components, so only sound sources, derived classes
        // included, get the extra line.
        if (const auto* source = dynamic_cast<const sw::AudioSource*>(component.get())) {
            out_ << soundState(*source);
        }
    }
}

} // namespace sitework
