#pragma once

#include <functional>
#include <mutex>

#include "pieces/csynch_loop.h"
#include "platform/thread.h"

namespace game {

// Decides, tick by tick, whether the key thread wakes the GUI thread for a poll: on every tick
// while a key may be down, once more on the tick after the keys went up, and otherwise every
// IdleTicks-th tick, which catches a press the window system never reported (a key already
// down when the window got the focus).
class KeyPollGate {
  public:
    static constexpr int IdleTicks = 25;

    bool PollNow(bool keyMayBeDown) {
        const bool poll = keyMayBeDown || wantedLast_ || ++idleTicks_ >= IdleTicks;
        if (poll) {
            idleTicks_ = 0;
        }
        wantedLast_ = keyMayBeDown;
        return poll;
    }

  private:
    bool wantedLast_ = true;  // the first tick polls
    int idleTicks_ = 0;
};

// The key-polling thread of the game form: every 10 ms it runs one poll of the arrow keys on
// the GUI thread (through Synchronize) until it is told to end. While wanted() says no key
// needs it, KeyPollGate thins the polls out, so an idle series does not wake the GUI thread
// and the window system a hundred times a second. It holds the form's thread lock for its
// whole run, so whoever takes that lock waits until the run is over.
// Named "thread that checks the keys"; see docs/glossary.md.
class CWatekCheckKeys : public platform::Thread {
  public:
    static constexpr std::uint32_t kPeriodMs = 10;

    // wanted is asked on this thread before every tick.
    CWatekCheckKeys(std::mutex& threadLock, std::function<void()> poll,
                    std::function<bool()> wanted);
    ~CWatekCheckKeys() override;

    // Polls do nothing while this is false (set at creation).
    bool Enabled = true;

  protected:
    void Execute() override;

  private:
    std::mutex& threadLock_;
    std::function<void()> poll_;
    std::function<bool()> wanted_;
    KeyPollGate gate_;
    pieces::CSynchLoop pacer_{kPeriodMs};
};

}  // namespace game
