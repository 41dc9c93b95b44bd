// SPDX-License-Identifier: GPL-3.0-or-later
// What LeakSanitizer reports of brevolt-calc-media in a sanitizer build, where scripts run it with
// an environment of their own and name no suppression file. FFmpeg's libraries load p11-kit, whose
// start-up calls newlocale(), and glibc's newlocale keeps the search path it builds from LOCPATH:
// a leak of the C library's, through the one function that builds that path, never of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }
