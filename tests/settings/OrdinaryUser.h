// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <iostream>

namespace brevolt::test {

// The user root becomes to see what an ordinary user sees: "nobody".
inline constexpr uid_t OrdinaryUid = 65534;
inline constexpr gid_t OrdinaryGid = 65534;

// Runs `body` in a forked child that is an ordinary user, so that permission bits bind it as they
// bind the program's users: where this process is root, the child first runs `asRoot` (to set up
// what only root can), hands it the current directory and drops to nobody. The body's failures
// are printed by the child and fail the test here.
inline void AsOrdinaryUser(
    const std::function<void()>& body, const std::function<void()>& asRoot = [] {}) {
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0) {
            asRoot();
            const bool dropped = !::testing::Test::HasFailure() &&
                                 ::chown(".", OrdinaryUid, OrdinaryGid) == 0 &&
                                 ::setgroups(0, nullptr) == 0 &&
                                 ::setresgid(OrdinaryGid, OrdinaryGid, OrdinaryGid) == 0 &&
                                 ::setresuid(OrdinaryUid, OrdinaryUid, OrdinaryUid) == 0;
            if (!dropped) {
                ADD_FAILURE() << "could not become an ordinary user";
                ::_exit(2);
            }
        }
        // Nothing may leave the child but its exit status: an exception would run the rest of the
        // tests in it.
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "exception: " << error.what();
        } catch (...) {
            ADD_FAILURE() << "unknown exception";
        }
        std::cout.flush();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the ordinary user's checks failed (see above)";
}

}  // namespace brevolt::test
