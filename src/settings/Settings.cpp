#include "settings/Settings.h"

namespace brevolt {

const std::array<SettingsLine, SettingsLineCount> SettingsLines{{
    {&Settings::InterlOverhead, 0},
    {&Settings::InterlMode, 0},
    {&Settings::InterlTime, 400},
    {&Settings::InterlFramesPal, 1},
    {&Settings::InterlFramesFilm, 1},
    {&Settings::InterlFramesNtsc, 1},
    {&Settings::MovieLength, 100},
    {&Settings::VideoSystem, 0},
    {SaveOnExitBox{}, 1},
    {&Settings::AudioBitrate, 128},
    {&Settings::CDCount, 1},
    {&Settings::CDCapacity, 650},
    {&Settings::ExtraSpace, 0},
    {&Settings::HDVideoMode, 0},
    {&Settings::HDVideoBitrate, 910},
    {&Settings::HDAudioMode, 0},
    {&Settings::HDOtherAudio, 224},
    {&Settings::VideoOnlySize, 550},
    {&Settings::TargetSize, 650},
    {&Settings::SplitSegments, 0},
    {&Settings::SplitAVISize, 1300},
    {&Settings::SplitSize1, 650},
    {&Settings::SplitSize2, 650},
    {&Settings::KeyframeInterval, 10},
    {&Settings::QuickSizeMB, 1024},
}};

}  // namespace brevolt
