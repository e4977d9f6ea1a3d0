#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/contracts/screens/IScreenSystem.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/data/merge/components/AdditionalInformationConfig.h"
#include "game/data/offers/OffersConfig.h"
#include "game/data/store/StoreConfig.h"
#include "game/data/subscriptions/SubscriptionsConfig.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/offers/OffersManager.h"

namespace Tarnwell::Debug {

// Opens the store's alerts without their usual way there: the energy restore of each energy,
// the Pro rewards, the purchase information, each offer, the pre-registration bonus; and
// starts the offers of a bunker level.
class StoreScreensPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/STORE_SCREENS";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

private:
    void Show(const ZazeZode::Core::ScreenKey& key,
              std::shared_ptr<const ZazeZode::Core::IScreenParams> params = nullptr);

    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens_;
    std::shared_ptr<Game::Economy::EnergyManager> energies_;
    std::shared_ptr<ZazeZode::Game::OffersConfig> offers_;
    std::shared_ptr<ZazeZode::Game::SubscriptionsConfig> subscriptions_;
    std::shared_ptr<ZazeZode::Game::AdditionalInformationConfig> information_;
    std::shared_ptr<Game::Economy::OffersManager> offersManager_;
    std::int64_t bunkerLevel_ = 8;
};

}  // namespace Tarnwell::Debug
