// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "numtext/Separators.h"

namespace brevolt::test {

// A fault the player found, with the events that led to it, the last one last.
struct Finding {
    std::string fault;
    std::vector<std::string> events;
};

// Plays seeded random user events over every window of the program, without a toolkit: clicks,
// keys, pastes, list picks, focus moves, windows opened and closed, the program ended and started
// again. After every event it checks what no event may break.
class EventPlayer {
  public:
    EventPlayer(std::uint64_t seed, Separators separators);
    ~EventPlayer();

    // Plays up to `count` events and stops at the first fault.
    std::optional<Finding> Play(long count);
    long Played() const { return played_; }

  private:
    class Program;

    void Act();
    std::optional<std::string> Check();

    std::mt19937_64 random_;
    Separators separators_;
    std::unique_ptr<Program> program_;
    std::deque<std::string> recent_;
    // Fields holding a pasted text that no key has reached yet: their handlers have not run.
    std::set<const void*> pasted_;
    // The texts of each window when its working was last checked.
    std::map<const void*, std::string> workingChecked_;
    long played_ = 0;
};

}  // namespace brevolt::test
