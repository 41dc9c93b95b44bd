#include "app/Windows.h"

#include "app/AboutWin.h"
#include "app/DefaultW.h"
#include "app/MainProg.h"
#include "app/Splash.h"
#include "app/WebUpdate.h"
#include "calc/audio/AudioCalc.h"
#include "calc/video/Advanced.h"
#include "calc/video/BitrateCalc.h"

namespace brevolt {

void RegisterWindows(WindowRegistry& windows, Settings& settings, const Separators& separators,
                     Platform& platform) {
    windows.Register<Splash>([&] { return std::make_unique<Splash>(windows, settings); });
    windows.Register<MainProg>(
        [&] { return std::make_unique<MainProg>(windows, settings, platform); });
    windows.Register<DefaultW>([&] { return std::make_unique<DefaultW>(windows, platform); });
    windows.Register<AboutWin>([&] { return std::make_unique<AboutWin>(windows, platform); });
    windows.Register<WebUpdate>([&] { return std::make_unique<WebUpdate>(windows); });
    windows.Register<BitrateCalc>(
        [&] { return std::make_unique<BitrateCalc>(windows, settings, separators); });
    windows.Register<AudioCalc>(
        [&] { return std::make_unique<AudioCalc>(windows, settings, separators); });
    windows.Register<Advanced>(
        [&] { return std::make_unique<Advanced>(windows, settings, separators); });
}

}  // namespace brevolt
