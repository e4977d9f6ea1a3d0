#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/coder/CoderSettings.h"
#include "platform/device/IDeviceInfo.h"
#include "platform/device/IUrlOpener.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"

namespace Bunker {

// What the program's root scope is composed from: the run's folders, the deployment's coder
// salts, and the platform objects that only the program chooses.
struct CompositionSettings {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    ZazeZode::Core::CoderSettings coder;
    std::shared_ptr<Platform::IDeviceInfo> device;
    std::shared_ptr<Platform::IUrlOpener> urlOpener;
    // One server for every backend service (--backend); empty: the deployment's servers.
    std::string backendUrl;
    // The link the program was opened with (--open-url); empty: none.
    std::string openingUrl;
    // The application's quit path, for the device bridge's QuitApplication.
    std::function<void()> quitApplication;
    // Without a window no sound device is opened: the audio module mixes into its null device.
    bool headless = true;
    // The component classes prefabs may name (the screens' order template); empty: every
    // class of the program.
    std::shared_ptr<Platform::ComponentRegistry> components;
    // Where the screen system's object goes; empty: left for the caller to place.
    Platform::Node* screensParent = nullptr;
};

}  // namespace Bunker
