/*
 * Finds triggers that have nothing visible to mark them, by walking the mission's object tree
 * twice. The first walk gathers the enabled renderers, because a trigger may be covered by an
 * object anywhere in the mission; the second tests each trigger against its own drawn parts and
 * then against that list. The result is text, one line for each object that fails.
 */
#include "career/DrawnTriggers.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

#include <cmath>

namespace sitework {

namespace {

bool drawsItself(const sw::GameObject& object) {
    for (const sw::Renderer* renderer : object.getComponents<sw::Renderer>()) {
        if (renderer->enabled()) {
            return true;
        }
    }
    return false;
}

// An inactive child is skipped with everything below it, but the active state of the object passed
// in is not tested.
bool drawnWithin(const sw::GameObject& object) {
    if (drawsItself(object)) {
        return true;
    }
    for (const sw::Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf() && drawnWithin(child->gameObject())) {
            return true;
        }
    }
    return false;
}

// Half the shape's width and depth at scale 1 (docs/window.md lists the shapes).
float halfFootprint(sw::PrimitiveMesh mesh) {
    // Example: at scale 1 a plane reaches 5 units from its centre along x and z, every other shape
    // half a unit.
    return mesh == sw::PrimitiveMesh::Plane ? 5.0f : 0.5f;
}

bool covers(const sw::Renderer& drawn, sw::Vec3 point) {
    const sw::Transform& transform = drawn.transform();
    // The drawn object's own position must be level with the point or below it; something hanging
    // overhead does not count as ground.
    if (transform.position().y > point.y) {
        return false;
    }
    // Going into local space takes out position, rotation and scale, so the sizes at scale 1 can
    // be compared directly. On an unrotated cube scaled to 4, a point 1.5 off centre becomes 0.375
    // and is covered; one 2.5 off becomes 0.625 and is not.
    const sw::Vec3 local = transform.inverseTransformPoint(point);
    const float half = halfFootprint(drawn.mesh());
    return std::abs(local.x) <= half && std::abs(local.z) <= half;
}

void collectRenderers(const sw::GameObject& object, std::vector<const sw::Renderer*>& found) {
    for (const sw::Renderer* renderer : object.getComponents<sw::Renderer>()) {
        if (renderer->enabled()) {
            found.push_back(renderer);
        }
    }
    for (const sw::Transform* child : object.transform().children()) {
        collectRenderers(child->gameObject(), found);
    }
}

class TriggerSurvey {
public:
    // The list must be complete before visit() starts, since seen() searches the whole of it for
    // each trigger.
    explicit TriggerSurvey(const sw::GameObject& mission) { collectRenderers(mission, drawn_); }

    void visit(const sw::GameObject& object) {
        // A body's triggers, and those of everything it carries, are its tools and cargo: drawn with it.
        if (object.getComponent<sw::Rigidbody>()) {
            return;
        }
        for (const sw::Collider* collider : object.getComponents<sw::Collider>()) {
            if (collider->isTrigger() && !seen(*collider)) {
                undrawn_.push_back("trigger \"" + object.path() +
                                   "\" has nothing drawn on or under it, so the player cannot see it");
                // One line per object is enough: the message names only the object's path, so a
                // second trigger on it would repeat the same text.
                break;
            }
        }
        for (const sw::Transform* child : object.transform().children()) {
            visit(child->gameObject());
        }
    }

    std::vector<std::string>& undrawn() { return undrawn_; }

private:
    bool seen(const sw::Collider& trigger) const {
        if (drawnWithin(trigger.gameObject())) {
            return true;
        }
        // The trigger's centre is an offset in its own space, so it is taken to world space before
        // it is compared with other objects.
        const sw::Vec3 centre = trigger.transform().transformPoint(trigger.center());
        for (const sw::Renderer* renderer : drawn_) {
            if (covers(*renderer, centre)) {
                return true;
            }
        }
        return false;
    }

    std::vector<const sw::Renderer*> drawn_;
    std::vector<std::string> undrawn_;
};

} // namespace

std::vector<std::string> undrawnTriggers(const sw::GameObject& mission) {
    TriggerSurvey survey(mission);
    survey.visit(mission);
    // undrawn() returns a reference to the member, so the move takes the list out of the local
    // survey instead of copying it.
    return std::move(survey.undrawn());
}

} // namespace sitework
