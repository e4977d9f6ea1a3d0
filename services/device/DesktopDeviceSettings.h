#pragma once

#include <filesystem>
#include <string>

namespace ZazeZode::Modules::Device {

// What the desktop device adapter needs to know of the program's run.
struct DesktopDeviceSettings {
    // Where the device id is kept (the program's --data-dir). Empty: no folder, so every
    // run has a new id.
    std::filesystem::path DataDir;
    // The link the program was opened with, if any; its query is the pending query.
    std::string OpeningUrl;
};

}  // namespace ZazeZode::Modules::Device
