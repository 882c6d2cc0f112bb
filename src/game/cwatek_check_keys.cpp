/*
 * Runs the key thread's loop: holding the form's thread lock throughout, it asks the gate each
 * tick, runs a poll on the GUI thread through Synchronize, then waits for the next tick.
 */
#include "game/cwatek_check_keys.h"

#include <utility>

namespace game {

CWatekCheckKeys::CWatekCheckKeys(std::mutex& threadLock, std::function<void()> poll,
                                 std::function<bool()> wanted)
    : threadLock_(threadLock), poll_(std::move(poll)), wanted_(std::move(wanted)) {}

CWatekCheckKeys::~CWatekCheckKeys() {
    Stop();
}

void CWatekCheckKeys::Execute() {
    std::lock_guard hold(threadLock_);
    while (!Terminated()) {
        if (gate_.PollNow(wanted_())) {
            Synchronize([this] {
                if (Enabled && !Terminated()) {
                    poll_();
                }
            });
        }
        // Checked before waiting, so a stop ends the run without one more tick.
        if (Terminated()) {
            break;
        }
        pacer_.WaitTick();
    }
}

}  // namespace game
