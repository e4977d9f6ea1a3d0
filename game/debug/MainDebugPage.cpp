/*
 * Fills the menu's first page with links to the other debug pages. Init starts the work and waits
 * for it; CreateButtonsPages clears the page and then awaits one Link after another. Each Link
 * adds a single page type under the title that type declares.
 */
#include "game/debug/MainDebugPage.h"

#include "debug/pages/CurrencyPage.h"
#include "debug/pages/MediationAdsPage.h"
#include "debug/sheet/DebugText.h"
#include "game/debug/AdventurePage.h"
#include "game/debug/BattleEquipmentPage.h"
#include "game/debug/BoardScreensPage.h"
#include "game/debug/BunkerScreensPage.h"
#include "game/debug/ChestsPage.h"
#include "game/debug/EnergyPage.h"
#include "game/debug/KrakenLevelPage.h"
#include "game/debug/OpenConditionPage.h"
#include "game/debug/PeaceEquipmentPage.h"
#include "game/debug/ProgressItemsPage.h"
#include "game/debug/SaveExchangePage.h"
#include "game/debug/SpawnItemPage.h"
#include "game/debug/StorePage.h"
#include "game/debug/StoreScreensPage.h"
#include "game/debug/TierLevelPage.h"

namespace Tarnwell::Debug {

namespace {

// Each link waits for the one before; named, as g++ 12 mishandles temporaries in a co_await
// operand.
template <class TPage>
Platform::Task<> Link(MainDebugPage& root) {
    // The title is read from the type itself, without a page object, so a linked page needs a
    // static TitleString. The number that AddPage yields is not used.
    Platform::Task<int> added =
        root.AddPage<TPage>(ZazeZode::Modules::Debug::DebugText(TPage::TitleString));
    co_await std::move(added);
}

}  // namespace

Platform::Task<> MainDebugPage::Init() {
    Platform::Task<> links = CreateButtonsPages();
    // Init is finished only when the last link has been added.
    co_await std::move(links);
}

Platform::Task<> MainDebugPage::CreateButtonsPages() {
    // Clearing comes first, so that running this again replaces the links instead of adding a
    // second set.
    InitialPage()->ClearCells();
    // The order of these lines is the order in which the links are added, and awaiting each one
    // keeps it so even when adding a page takes time. A new page needs its include above and a
    // line here at the place it should have.
    co_await Link<SaveExchangePage>(*this);
    co_await Link<ZazeZode::Modules::Currency::Debug::CurrencyPage>(*this);
    co_await Link<KrakenLevelPage>(*this);
    co_await Link<TierLevelPage>(*this);
    co_await Link<SpawnItemPage>(*this);
    co_await Link<ProgressItemsPage>(*this);
    co_await Link<ZazeZode::Modules::Currency::Debug::EnergyPage>(*this);
    co_await Link<BattleEquipmentPage>(*this);
    co_await Link<PeaceEquipmentPage>(*this);
    co_await Link<AdventurePage>(*this);
    co_await Link<OpenConditionPage>(*this);
    co_await Link<ChestsPage>(*this);
    co_await Link<StorePage>(*this);
    co_await Link<StoreScreensPage>(*this);
    co_await Link<BoardScreensPage>(*this);
    co_await Link<BunkerScreensPage>(*this);
    co_await Link<ZazeZode::Modules::MediationAds::Debug::MediationAdsPage>(*this);
}

}  // namespace Tarnwell::Debug
