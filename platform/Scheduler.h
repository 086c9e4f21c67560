#pragma once

#include "platform/Ref.h"
#include "platform/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

struct OperationInfo;

class Component;
class GameObject;
class World;

// Delayed calls by name, timed sequences and delayed destroys, all in scaled time.
class Scheduler {
public:
    explicit Scheduler(World& world)
        : world_(world) {}

    void invoke(Component& owner, const OperationInfo& operation, float seconds);
    bool isInvoking(const Component& owner, std::string_view operation) const;

    // A stopped sequence's coroutine frame goes at once (or, for the one running, as soon as it yields), so
    // its locals never outlive their owner.
    void start(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    void stopRoutines(const GameObject& object);
    // Stops every sequence of a destroyed component in one pass, before destroyed components are released.
    void stopDestroyed();
    std::size_t runningRoutines() const;

    void destroyLater(GameObject& object, float seconds);
    void destroyLater(Component& component, float seconds);

    // Frame step 6: resumes due sequences, fires due calls and due destroys.
    void update();
    // Frame step 8: sequences waiting for the end of the frame.
    void endOfFrame();

private:
    struct Call {
        Ref<Component> owner;
        const OperationInfo* operation;
        double due;
        std::uint64_t order;
    };
    struct Sequence {
        Ref<Component> owner;
        const Component* ownerKey;
        Routine routine;
        double due = 0.0;
        std::uint64_t frame = 0;
        bool resuming = false; // its frame is on the stack and cannot be destroyed yet
        bool stopped = false;  // asked to stop while resuming
    };
    struct LateDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };

    void stop(Sequence& sequence);
    void park(Sequence& sequence);
    bool ready(const Sequence& sequence, bool endOfFrame) const;
    void resume(Sequence& sequence);
    void resumeReady(bool endOfFrame);
    void fireCalls();
    void fireDestroys();

    World& world_;
    std::vector<Call> calls_;
    std::vector<std::unique_ptr<Sequence>> sequences_;
    std::vector<LateDestroy> destroys_;
    std::uint64_t nextOrder_ = 0;
};

} // namespace sw
