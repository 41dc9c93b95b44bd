#pragma once

namespace brevolt {

// Starts Qt WebEngine once, before its first page is made. Chromium's sandbox cannot start as root
// (as in CI), so there, and only for the engine's own start, it is turned off; the environment is
// then put back as it was, so that no program started later inherits the switch.
void StartWebEngine();

}  // namespace brevolt
