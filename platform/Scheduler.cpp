/*
 * Runs work that falls due later: calls of component operations, resumable sequences and delayed
 * destroys. update resumes the waiting sequences, then fires the calls, then carries out the
 * destroys; endOfFrame resumes only those sequences that wait for it. Owners are held through Ref
 * and looked up again when the work falls due, so work whose owner is gone lapses. Stopping a
 * sequence empties its routine but leaves its entry in sequences_ until resumeReady sweeps out
 * what is done, so loops over the list can stop sequences without losing their place.
 */
#include "platform/Scheduler.h"

#include "platform/TypeRegistry.h"
#include "platform/World.h"

#include <algorithm>

namespace sw {

// Keeps a pointer to the operation, which must therefore outlive the call. The running order
// number breaks ties between calls due at the same time.
void Scheduler::invoke(Component& owner, const OperationInfo& operation, float seconds) {
    calls_.push_back({Ref<Component>(owner), &operation, world_.time().time() + seconds, nextOrder_++});
}

bool Scheduler::isInvoking(const Component& owner, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return call.owner.get() == &owner && call.operation->name == operation;
    });
}

void Scheduler::start(Component& owner, Routine routine) {
    auto sequence = std::make_unique<Sequence>();
    sequence->owner = Ref<Component>(owner);
    sequence->ownerKey = &owner;
    sequence->routine = std::move(routine);
    Sequence& started = *sequence;
    // Stored before it first runs, because the routine may start others; the Sequence is on the
    // heap, so the reference survives growth of the vector.
    sequences_.push_back(std::move(sequence));
    resume(started);
}

void Scheduler::stop(Sequence& sequence) {
    if (sequence.resuming) {
        // A running coroutine cannot have its frame destroyed, so the request is only marked and
        // resume clears the routine once control returns.
        sequence.stopped = true;
        return;
    }
    sequence.routine = Routine(); // destroys the frame and its locals now
}

void Scheduler::stopRoutines(const Component& owner) {
    for (auto& sequence : sequences_) {
        if (sequence->ownerKey == &owner) {
            stop(*sequence);
        }
    }
}

void Scheduler::stopRoutines(const GameObject& object) {
    for (auto& sequence : sequences_) {
        const Component* owner = sequence->owner.get();
        if (!owner || &owner->gameObject() == &object) {
            stop(*sequence);
        }
    }
}

void Scheduler::stopDestroyed() {
    for (auto& sequence : sequences_) {
        const Component* owner = sequence->owner.get();
        if (!owner || owner->silenced()) {
            stop(*sequence);
        }
    }
}

std::size_t Scheduler::runningRoutines() const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) {
        return !s->stopped && !s->routine.done();
    }));
}

void Scheduler::destroyLater(GameObject& object, float seconds) {
    destroys_.push_back({Ref<GameObject>(object), {}, world_.time().time() + seconds});
}

void Scheduler::destroyLater(Component& component, float seconds) {
    destroys_.push_back({{}, Ref<Component>(component), world_.time().time() + seconds});
}

void Scheduler::park(Sequence& sequence) {
    const Wait& wait = sequence.routine.wait();
    sequence.frame = world_.time().frameCount();
    // A wait of 0.5 seconds begun at time 2 in frame 120 is due at 2.5 and no earlier than frame
    // 121.
    sequence.due = world_.time().time() + (wait.kind == Wait::Kind::Seconds ? wait.seconds : 0.0f);
}

bool Scheduler::ready(const Sequence& sequence, bool endOfFrame) const {
    const Wait& wait = sequence.routine.wait();
    if (endOfFrame) {
        return wait.kind == Wait::Kind::EndOfFrame;
    }
    const Time& time = world_.time();
    switch (wait.kind) {
    case Wait::Kind::NextFrame:
        return time.frameCount() > sequence.frame;
    case Wait::Kind::Seconds:
        // The frame test keeps a wait of zero seconds from passing in the frame that began it;
        // epsilon accepts a clock that rounding leaves just short.
        return time.frameCount() > sequence.frame && time.time() + Time::epsilon >= sequence.due;
    default:
        return false;
    }
}

void Scheduler::resume(Sequence& sequence) {
    Component* owner = sequence.owner.get();
    // An inactive owner ends its sequence for good; nothing resumes it when the object is
    // activated again.
    if (!owner || owner->silenced() || !owner->gameObject().activeInHierarchy()) {
        stop(sequence);
        return;
    }
    sequence.resuming = true;
    try {
        sequence.routine.resume();
    } catch (const std::exception& e) {
        world_.log().error(owner->typeName() + " timed sequence: " + e.what());
        sequence.stopped = true;
    }
    sequence.resuming = false;
    if (sequence.stopped || sequence.routine.done()) {
        sequence.routine = Routine();
        return;
    }
    park(sequence);
}

void Scheduler::resumeReady(bool endOfFrame) {
    // Sequences started while resuming wait for their own first wait to pass; index, not iterators.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Sequence& sequence = *sequences_[i];
        if (!sequence.stopped && !sequence.routine.done() && ready(sequence, endOfFrame)) {
            resume(sequence);
        }
    }
    std::erase_if(sequences_, [](const auto& s) { return s->routine.done(); });
}

void Scheduler::fireCalls() {
    const double now = world_.time().time() + Time::epsilon;
    std::vector<Call> due;
    auto split =
        std::stable_partition(calls_.begin(), calls_.end(), [&](const Call& c) { return c.due > now; });
    // Taken out of calls_ before any runs, so a call queued by one of these waits for a later
    // update, even with zero delay.
    due.assign(std::make_move_iterator(split), std::make_move_iterator(calls_.end()));
    calls_.erase(split, calls_.end());
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const Call& call : due) {
        // Checked per call, since an earlier one may have destroyed this owner. Activity is not
        // tested here, unlike in resume.
        if (Component* owner = call.owner.get(); owner && !owner->silenced()) {
            world_.call(*owner, *call.operation, {});
        }
    }
}

void Scheduler::fireDestroys() {
    const double now = world_.time().time() + Time::epsilon;
    auto split = std::stable_partition(destroys_.begin(), destroys_.end(),
                                       [&](const LateDestroy& d) { return d.due > now; });
    std::vector<LateDestroy> due(std::make_move_iterator(split), std::make_move_iterator(destroys_.end()));
    destroys_.erase(split, destroys_.end());
    // These go in the order they were queued, not by due time.
    for (const LateDestroy& d : due) {
        if (GameObject* object = d.object.get()) {
            world_.destroy(*object);
        } else if (Component* component = d.component.get()) {
            world_.destroy(*component);
        }
    }
}

void Scheduler::update() {
    resumeReady(false);
    fireCalls();
    fireDestroys();
}

void Scheduler::endOfFrame() {
    resumeReady(true);
}

} // namespace sw
