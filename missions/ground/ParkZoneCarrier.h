#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace sw {
class Collider;
class GameObject;
} // namespace sw

namespace sitework {

// The park zone rule, carried by every machine that finishes its part of a mission by standing in a zone
// tagged "park": while a zone is in the machine's trigger the mission's park bar fills at the carrier's rate,
// otherwise it drains; on the first physics step that finds the bar exactly full the carrier acts.
//
// A machine becomes a carrier by deriving from this class, as the trucks and the car do:
//   - give its rule to the constructor: `ParkZoneCarrier({.fillRate = 0.2f})` (`marksZone = false` for a
//     carrier whose stay never marks the zone, so its bar only drains; `meetPoint = true` when zones tagged
//     "meetPoint" count too);
//   - register its fields with `addParkFields(registry.add<MyMachine>("MyMachine"))`;
//   - call `ParkZoneCarrier::start()` and `parkBarStep()` from its own start and per-frame steps (the bar
//   step
//     first, then its slider joints);
//   - override `fullBar(zone)` with its action, built from the steps below in the order its table gives.
// A carrier with a trigger rule of its own overrides onTriggerStay and calls `parkStay` after its own test.
class ParkZoneCarrier : public sw::Component {
public:
    struct ParkRule {
        float fillRate = 0.1f;  // bar per second of scaled time while a zone is in the trigger
        bool marksZone = true;  // the stay step sets `ispark`
        bool meetPoint = false; // "meetPoint" zones count as well as "park"
    };

    // Designer fields (the bar is replaced by the mission controller's at start).
    sw::Ref<sw::Image> filler;
    bool ispark = false;

    void start() override;
    void onTriggerStay(sw::Collider& other) override;
    void onTriggerExit(sw::Collider& other) override;

protected:
    explicit ParkZoneCarrier(ParkRule rule)
        : rule_(rule) {}

    template <class T>
    static sw::TypeBuilder<T> addParkFields(sw::TypeBuilder<T> type) {
        type.template field<sw::Ref<sw::Image>>("filler", &T::filler)
            .template field<bool>("ispark", &T::ispark);
        return type;
    }

    bool isZone(const sw::GameObject& object) const;
    void parkBarStep();
    void parkStay(sw::Collider& other);
    void parkLeave(sw::Collider& other);

    // What the carrier does at a full bar; `zone` is the zone's object.
    virtual void fullBar(sw::GameObject& zone) = 0;

    // Steps of the full-bar actions.
    void lock();                               // the machine's rigid body turns kinematic
    static void zoneOff(sw::GameObject& zone); // the zone triggers nothing more
    void disable();                            // this carrier stops
    void resetBar();                           // the bar back to 0
    void snap(const sw::GameObject& zone);     // the machine takes the zone's position, then its rotation
    void stopDriving();                        // the machine's vehicle controller is disabled
    void retrack();                            // the radar tracks the next stage's objects
    void complete();                           // the mission completes

private:
    ParkRule rule_;
};

} // namespace sitework
