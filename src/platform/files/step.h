#pragma once

#include "platform/files/file.h"

#include <memory>
#include <vector>

namespace corvanelle::files {

// One step of the user, from a key, a click or a timer until the program waits for the user again, for the locks of
// the files that it reads many times over. While it lives, a reader's lock that an operation of this thread lets go
// is kept for the step, and taken again without a call to the server: so the step takes each file's reader's lock
// once, and what the lock guards (a table's count and change counter) is read once. Nobody can write the file
// meanwhile.
//
// Every lock that a step keeps is let go when the step ends, when its file takes a writer's lock, before any lock of
// this thread has to wait (nobody then waits for another who keeps him out), and while this thread waits (Waiting).
//
// Steps nest in one way only: a step begun within another, with no wait between, is part of it, and what it keeps is
// kept until the outer one ends. A step begun while the thread waits, as a key pressed in a form that the waiting step
// opened, is a step of its own, which keeps its own locks and lets them go at its end; the waiting step keeps nothing
// until the wait is over.
//
// A step belongs to the thread that begins it, and steps and waits end in the reverse order of their beginning.
class Step {
public:
    Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step();

    // Whether a reader's lock taken now on this thread would be kept.
    static bool keepsLocks();

private:
    friend struct Keeping;
    friend class Waiting;

    struct OfTheUser {};
    explicit Step(OfTheUser); // the step of the user in a wait's loop, which keeps for itself
    void letGoOfAll() noexcept;

    Step* owner_; // the step that keeps what this one takes: itself, or the step that it is part of
    std::vector<std::weak_ptr<File::Connection>> kept_;
};

// A wait of this thread, for the user or for work done on another thread: every lock that the thread's steps keep is
// let go (a lock that an operation uses goes at the operation's end), and no step that was begun before it keeps any
// until it ends. Holding a form's event loop, a message box or a picker in one is what keeps any lock of a step from
// being held while the user is asked.
//
// A wait for the user runs an event loop, and what the loop does from its waking until it waits again (a key, a
// click, a timer, and the painting that follows them) is one step of the user: the wait begins it at the first reader's
// lock that nothing else keeps, and ends it at idle(), which the loop calls as it is about to wait again, or at the
// wait's end. So the lists that a form paints take each table's lock once, and nothing is kept while the user is
// asked. The wait for work on another thread keeps nothing: that thread's timers touch no file meanwhile.
class Waiting {
public:
    enum class For { Work, TheUser };

    explicit Waiting(For what = For::Work);
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting();

    // The wait's loop is about to wait again: the step of what it did since it woke ends, unless something begun
    // within that step is still open, as a message box is.
    void idle() noexcept;

private:
    friend struct Keeping;
    friend class Step;

    // The step of the user under way in this wait's loop, which is begun now if none is; null for a wait for work.
    Step* stepOfTheUser();

    For what_;
    std::unique_ptr<Step> step_; // the step of the user in this wait's loop, while one is under way
};

} // namespace corvanelle::files
