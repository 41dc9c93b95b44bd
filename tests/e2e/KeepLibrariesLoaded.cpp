// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program under test in sanitizer builds only. Every library stays mapped to
// the end of the process, so that LeakSanitizer can name the library a leak comes from and the
// suppressions match it by name: the GL driver, which libGL unloads when the X display closes,
// would otherwise leave its leaks to an unknown module.
extern "C" int dlclose(void*) { return 0; }
