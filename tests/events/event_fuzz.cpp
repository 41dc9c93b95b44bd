// SPDX-License-Identifier: GPL-3.0-or-later
// Plays random user events over every window: `event_fuzz --seed N --events COUNT [--comma]`.
// A finding prints its seed and the events that led to it; the same seed replays them.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "EventPlayer.h"

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    long events = 100000;
    brevolt::Separators separators;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--events" && i + 1 < argc) {
            events = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--comma") {
            separators = {",", "."};
        } else {
            std::cerr << "usage: event_fuzz [--seed N] [--events COUNT] [--comma]\n";
            return 2;
        }
    }
    // The program keeps its settings file in the current directory: a private one.
    const auto work =
        std::filesystem::temp_directory_path() / ("brevolt-events-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    std::filesystem::current_path(work);

    const auto start = std::chrono::steady_clock::now();
    brevolt::test::EventPlayer player(seed, separators);
    const auto finding = player.Play(events);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::current_path(work.parent_path());
    std::filesystem::remove_all(work);

    if (finding) {
        std::cout << "seed " << seed << ", event " << player.Played() << ": " << finding->fault
                  << "\nthe events that led to it:\n";
        for (const auto& event : finding->events) std::cout << "  " << event << "\n";
        return 1;
    }
    std::cout << player.Played() << " events, seed " << seed << ", " << seconds
              << " s, no finding\n";
    return 0;
}
