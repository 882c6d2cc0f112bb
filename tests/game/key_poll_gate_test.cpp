#include <gtest/gtest.h>

#include <string>

#include "game/cwatek_check_keys.h"

namespace {

// Each character is one tick of the key thread: 'k' a key may be down, '.' none is. The
// result marks the ticks that wake the GUI thread for a poll with 'P'.
std::string Polls(const std::string& ticks) {
    game::KeyPollGate gate;
    std::string polls;
    for (char tick : ticks) {
        polls += gate.PollNow(tick == 'k') ? 'P' : '.';
    }
    return polls;
}

std::string Idle(int ticks) {
    return std::string(static_cast<size_t>(ticks), '.');
}

}  // namespace

TEST(KeyPollGate, PollsEveryTickWhileAKeyMayBeDownAndOnceAfter) {
    EXPECT_EQ(Polls("kkk"), "PPP");
    // The tick after the release still polls: the poll that sees the keys up ends a push.
    EXPECT_EQ(Polls("kk.." + Idle(3)), "PPP" + Idle(4));
    // A press after a pause polls at once.
    EXPECT_EQ(Polls("k...k"), "PP..P");
}

TEST(KeyPollGate, AnIdleRunPollsOnlyEveryIdleTicksTicks) {
    const int n = game::KeyPollGate::IdleTicks;
    // The first tick polls (the keys' state is unknown), then one tick in n.
    const std::string expected = "P" + Idle(n - 1) + "P" + Idle(n - 1) + "P";
    EXPECT_EQ(Polls(Idle(2 * n + 1)), expected);
    // A key seen down restarts the count.
    EXPECT_EQ(Polls(Idle(n - 1) + "k" + Idle(n + 1)), "P" + Idle(n - 2) + "PP" + Idle(n - 1) + "P");
}
