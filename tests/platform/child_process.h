#pragma once

#include <functional>
#include <string>

/// Runs `body` in a forked copy of the test, for what must not touch the test's own process: dropped privileges,
/// resource limits, private mounts, a second lock holder. The body returns "" when all went well, a message saying
/// what went wrong otherwise, or one starting "skip:" when this machine can't set the case up.
struct ChildOutcome {
    bool ok = false;
    bool skipped = false;
    std::string message;
    int killedBy = 0;  // the signal that ended the child, if one did
};

ChildOutcome RunInChild(const std::function<std::string()>& body);

/// Gives up root in a child, so that permission bits apply. Returns false when that is not possible.
bool DropPrivileges();

/// Fails the test with the child's message, or skips it when the child could not set its case up.
#define EXPECT_CHILD_PASSES(body)                               \
    do {                                                        \
        const ChildOutcome outcome_ = RunInChild(body);         \
        if (outcome_.skipped) GTEST_SKIP() << outcome_.message; \
        EXPECT_TRUE(outcome_.ok) << outcome_.message;           \
    } while (false)
