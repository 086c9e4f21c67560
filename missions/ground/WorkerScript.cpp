/*
 * Plays a greeting scene in two parts. The first runs in update: the worker walks to the target,
 * then both animators greet while the camera eases into its final pose and the panel opens. The
 * second starts with ActiveNext, a timed routine that hands over from the scene camera to the
 * vehicle and completes the mission.
 */
#include "missions/ground/WorkerScript.h"

#include "career/Mission.h"
#include "machines/MachinePanels.h"
#include "platform/physics/VehicleController.h"
#include "platform/render/Animator.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace sitework {

void WorkerScript::registerType(sw::TypeRegistry& registry) {
    registry.add<WorkerScript>("WorkerScript")
        .field("target", &WorkerScript::target)
        .field("CamTarget", &WorkerScript::CamTarget)
        .field("moveToPos", &WorkerScript::moveToPos)
        .field("isReached", &WorkerScript::isReached)
        .field("isCam", &WorkerScript::isCam)
        .field("W_Anim", &WorkerScript::W_Anim)
        .field("C_Anim", &WorkerScript::C_Anim)
        .field("Panel", &WorkerScript::Panel)
        .field("CamTrans", &WorkerScript::CamTrans)
        .field("Cam", &WorkerScript::Cam)
        .field("speed", &WorkerScript::speed)
        .field("vehicleController", &WorkerScript::vehicleController)
        .field("EmptyPanel", &WorkerScript::EmptyPanel)
        .field("CarDrivePanel", &WorkerScript::CarDrivePanel)
        .op("ActiveNext", &WorkerScript::ActiveNext)
        .validate([](const WorkerScript& worker) {
            std::vector<std::string> problems;
            for (const auto& [name, part] : {std::pair{"target", &worker.target},
                                             {"CamTrans", &worker.CamTrans},
                                             {"Cam", &worker.Cam}}) {
                // Only these three are reported. The other references may stay unset, and the code
                // skips them where it uses them directly.
                if (!*part) {
                    problems.push_back(std::string("\"") + name + "\" is not set; the greeting cannot play");
                }
            }
            return problems;
        });
}

void WorkerScript::start() {
    Mission::hideCarControls();
}

void WorkerScript::update() {
    if (!target) {
        return;
    }
    const float dt = world().time().deltaTime();
    sw::Transform& worker = transform();
    const sw::Vec3 goal = target->transform().position();
    if (moveToPos) {
        worker.setPosition(sw::moveTowards(worker.position(), goal, walkSpeed * dt));
        // During the walk the camera heads for CamTarget at the designer's speed; CamTrans and the
        // fixed settling speeds take over on arrival.
        if (Cam && CamTarget) {
            sw::Transform& camera = Cam->transform();
            camera.setPosition(
                sw::moveTowards(camera.position(), CamTarget->transform().position(), speed * dt));
        }
    }
    // Deliberately outside the moveToPos test: it holds on each frame the worker stands on the
    // goal, and settleCamera needs those repeated calls to advance. The exact comparison relies on
    // moveTowards landing on the goal rather than passing it.
    if (worker.position() == goal) {
        moveToPos = false;
        setBoth("salam");
        settleCamera();
    }
}

void WorkerScript::settleCamera() {
    if (!Cam || !CamTrans) {
        return;
    }
    const float dt = world().time().deltaTime();
    sw::Transform& camera = Cam->transform();
    const sw::Transform& pose = CamTrans->transform();
    camera.setPosition(sw::moveTowards(camera.position(), pose.position(), cameraSpeed * dt));
    camera.setRotation(sw::rotateTowards(camera.rotation(), pose.rotation(), cameraTurnSpeed * dt));
    // Only the position is compared, so the panel can open before the turn is done. A camera 3
    // metres away arrives in one second, by which time it has turned 70 degrees; a 90 degree turn
    // still has 20 to go.
    if (camera.position() == pose.position()) {
        MachinePanels::setShown(Panel, true);
    }
}

void WorkerScript::ActiveNext() {
    startRoutine(driveOn());
}

void WorkerScript::setBoth(const char* flag) {
    for (const sw::Ref<sw::Animator>* animator : {&W_Anim, &C_Anim}) {
        if (*animator) {
            (*animator)->setBool(flag, true);
        }
    }
}

// Counted from the call, EmptyPanel appears at 2 seconds, the camera goes and the controller comes
// on at 3, and the panel goes as the mission completes at 4. The switch to the vehicle thus
// happens while EmptyPanel is up, so keep it between those two steps.
sw::Routine WorkerScript::driveOn() {
    setBoth("salam1");
    co_await sw::waitSeconds(2.0f);
    MachinePanels::setShown(EmptyPanel, true);
    co_await sw::waitSeconds(1.0f);
    MachinePanels::setShown(Cam, false);
    if (vehicleController) {
        vehicleController->setEnabled(true);
    }
    co_await sw::waitSeconds(1.0f);
    MachinePanels::setShown(EmptyPanel, false);
    Mission::complete(Mission::Completion::EveryCall);
}

} // namespace sitework
