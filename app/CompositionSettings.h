#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/coder/CoderSettings.h"
#include "core/files/IFileWriter.h"
#include "platform/device/IDeviceInfo.h"
#include "platform/device/IUrlOpener.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/store/IPurchaseDialog.h"
#include "platform/store/IStoreService.h"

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
    // What the files service changes the disk through; empty: the real disk.
    std::shared_ptr<ZazeZode::Core::IFileWriter> disk;
    // The store's billing service; empty: the desktop test store of the content's settings,
    // with its orders in the data folder.
    std::shared_ptr<Platform::IStoreService> store;
    // How that test store confirms a purchase; empty: answered by its settings (headless).
    std::shared_ptr<Platform::IPurchaseDialog> purchaseDialog;
};

}  // namespace Bunker
