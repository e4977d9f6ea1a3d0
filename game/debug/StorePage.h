/*
 * Declares a page that keeps no state besides its two services, so every press starts afresh.
 * Inject fills both pointers and has to run before a button is pressed.
 */
#pragma once

#include <memory>
#include <string>

#include "core/contracts/screens/IScreenSystem.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/economy/store/StoreManager.h"
#include "game/ui/store/StoreContainerType.h"

namespace Tarnwell::Debug {

// Opens the store at any of its tabs, and draws the daily items anew.
class StorePage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/STORE";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    // The task ends once the scroll is requested, or without one when the shown screen has no tabs
    // container.
    Platform::Task<> OpenStore(Game::UI::StoreContainerType tab);

private:
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens_;
    std::shared_ptr<Game::Economy::StoreManager> store_;
};

}  // namespace Tarnwell::Debug
