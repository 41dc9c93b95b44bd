// Saves the default record once to the settings file named by the argument, so that a test can
// watch the save's system calls from outside.
#include "settings/SettingsFile.h"

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    brevolt::Settings settings;
    return brevolt::SettingsFile(argv[1]).WriteSettingsFile(settings, 1) ? 0 : 1;
}
