// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brevolt {

// The maker's addresses, in one place.
inline constexpr const char* WebsiteAddress = "https://www.example.org/brevolt/";
inline constexpr const char* EmailAddress = "brevolt@example.org";
// The update panel shows this page, and only the pages in its folder and below it.
inline constexpr const char* UpdatePageAddress = "https://www.example.org/brevolt/update.html";

}  // namespace brevolt
