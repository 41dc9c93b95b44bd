// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevolt {

// Starts Qt WebEngine once, before its first page is made, with Chromium's sandbox as the
// environment leaves it (the program never turns it off) and WebRTC sending nothing.
void StartWebEngine();

}  // namespace brevolt
