#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace sw {
class Animator;
class GameObject;
class TypeRegistry;
class VehicleController;
} // namespace sw

namespace sitework {

// The greeting scene at the client: the worker walks to the client, both greet while the camera settles, and
// after the level's event the car drives on and the mission completes.
class WorkerScript : public sw::Component {
public:
    static constexpr float walkSpeed = 1.0f;        // metres per second
    static constexpr float cameraSpeed = 3.0f;      // metres per second, settling
    static constexpr float cameraTurnSpeed = 70.0f; // degrees per second, settling

    sw::Ref<sw::GameObject> target;
    sw::Ref<sw::GameObject> CamTarget;
    bool moveToPos = false;
    bool isReached = false;
    bool isCam = false;
    sw::Ref<sw::Animator> W_Anim;
    sw::Ref<sw::Animator> C_Anim;
    sw::Ref<sw::GameObject> Panel;
    sw::Ref<sw::GameObject> CamTrans;
    sw::Ref<sw::GameObject> Cam;
    float speed = 0.0f;
    sw::Ref<sw::VehicleController> vehicleController;
    sw::Ref<sw::GameObject> EmptyPanel;
    sw::Ref<sw::GameObject> CarDrivePanel;

    static void registerType(sw::TypeRegistry& registry);

    void start() override;
    void update() override;

    void ActiveNext();

private:
    void setBoth(const char* flag);
    void settleCamera();
    sw::Routine driveOn();
};

} // namespace sitework
