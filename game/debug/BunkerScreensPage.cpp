#include "game/debug/BunkerScreensPage.h"

#include <utility>

#include "game/data/keys/ScreenKeys.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "game/economy/restoration/OfflineScreenParams.h"
#include "game/ui/progressitems/ProgressItemsScreenParams.h"
#include "platform/async/Forget.h"

namespace Tarnwell::Debug {

using ZazeZode::Game::ScreenKeys;

void BunkerScreensPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    screens_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    resolver_ = &resolver;
}

void BunkerScreensPage::Open(const ZazeZode::Core::ScreenKey& key, bool fast,
                             std::shared_ptr<const ZazeZode::Core::IScreenParams> params) {
    if (screens_) Platform::Forget(screens_->ShowScreen(key, fast, std::move(params)));
}

Platform::Task<> BunkerScreensPage::Initialize() {
    AddActionButton("Сведения об уровне",
                    [this] { Open(ScreenKeys::AlertOrder::LevelInfo, true); });
    AddActionButton("Задания", [this] { Open(ScreenKeys::AlertOrder::Feats, true); });
    AddActionButton("Вехи", [this] { Open(ScreenKeys::AlertOrder::MilestonesAlert, true); });
    AddActionButton("Враги и гости", [this] {
        Open(ScreenKeys::AlertOrder::ProgressItemsInfo, false,
             std::make_shared<const Game::UI::ProgressItemsScreenParams>(
                 ZazeZode::Game::ItemProgressType::Enemy));
    });
    AddActionButton("Оффлайн-доход", [this] {
        // The last catch-up's gains, as at start-up; an hour away when none ran.
        auto restoration = resolver_->ResolveOptional<Game::Economy::EnergyRestorationManager>();
        Game::Economy::EnergyState::Amounts gains;
        if (restoration && restoration->OfflineRestoreInfo()) {
            gains = *restoration->OfflineRestoreInfo();
        }
        Open(ScreenKeys::OfflineIncome::OfflineAlert, false,
             std::make_shared<const Game::Economy::OfflineScreenParams>(std::move(gains), 3600));
    });
    co_return;
}

}  // namespace Tarnwell::Debug
