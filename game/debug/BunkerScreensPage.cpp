/*
 * Adds buttons that open screens, all of them through Open, which does nothing without a screen
 * system. Some screens need only their key, while others get a parameter object built at the
 * press. The offline income button also looks up its manager at that time, so it shows the gains
 * known then and not those known when the page was built.
 */
#include "game/debug/BunkerScreensPage.h"

#include <utility>

#include "debug/sheet/DebugText.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "game/economy/restoration/OfflineScreenParams.h"
#include "game/ui/progressitems/ProgressItemsScreenParams.h"
#include "platform/async/Forget.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

using ZazeZode::Game::ScreenKeys;

void BunkerScreensPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    screens_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    // A plain pointer that owns nothing: the resolver must outlive this page, as the offline
    // income button uses it on each press.
    resolver_ = &resolver;
}

void BunkerScreensPage::Open(const ZazeZode::Core::ScreenKey& key, bool fast,
                             std::shared_ptr<const ZazeZode::Core::IScreenParams> params) {
    // Ownership of the parameters moves on to the screen system; they are null for the buttons
    // that pass only a key.
    if (screens_) Platform::Forget(screens_->ShowScreen(key, fast, std::move(params)));
}

Platform::Task<> BunkerScreensPage::Initialize() {
    AddActionButton(DebugText("Debug/LEVEL_INFO"),
                    [this] { Open(ScreenKeys::AlertOrder::LevelInfo, true); });
    AddActionButton(DebugText("Debug/QUESTS"),
                    [this] { Open(ScreenKeys::AlertOrder::Feats, true); });
    AddActionButton(DebugText("Debug/MILESTONES"),
                    [this] { Open(ScreenKeys::AlertOrder::MilestonesAlert, true); });
    AddActionButton(DebugText("Debug/ENEMIES_AND_GUESTS"), [this] {
        Open(ScreenKeys::AlertOrder::ProgressItemsInfo, false,
             std::make_shared<const Game::UI::ProgressItemsScreenParams>(
                 ZazeZode::Game::ItemProgressType::Enemy));
    });
    AddActionButton(DebugText("Debug/OFFLINE_INCOME"), [this] {
        // The last catch-up's gains, as at start-up; an hour away when none ran.
        auto restoration = resolver_->ResolveOptional<Game::Economy::EnergyRestorationManager>();
        // Stays at its default when there is no restoration manager or it has no catch-up to
        // report, and the screen opens all the same.
        Game::Economy::EnergyState::Amounts gains;
        if (restoration && restoration->OfflineRestoreInfo()) {
            gains = *restoration->OfflineRestoreInfo();
        }
        // Gains is a local object, so moving it leaves the manager's own record as it was.
        Open(ScreenKeys::OfflineIncome::OfflineAlert, false,
             std::make_shared<const Game::Economy::OfflineScreenParams>(std::move(gains), 3600));
    });
    co_return;
}

}  // namespace Tarnwell::Debug
