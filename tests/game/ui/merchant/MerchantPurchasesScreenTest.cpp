// The shipped merchant on the board: one offer per saved slot; buying one pays its price,
// sends the merchant away and puts the bought items where it stood; without enough money
// nothing is bought; a board item's offer shows its chain, another offer's info nothing.
#include <gtest/gtest.h>

#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/progress/MerchantItemSaveData.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/ItemReward.h"
#include "game/ui/merchant/MerchantPurchasesScreen.h"
#include "tests/game/ui/ScreensWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

namespace GameData = ZazeZode::Game;

// Opens the merchant's screen in a started game with one merchant standing on the board. The
// fixture unlocks the merchant's progress item, has it placed as a field item and keeps a copy of
// the stored entry, which Open passes to the screen it makes. The tests then compare the offers on
// the screen with the saved slots and with the items in storage. Payments are read from the
// wallet, and requests for other screens from the recorded list of screens.
const std::string kMerchant = "6feee9be-b450-4965-b8ec-9a64b586da6a";

class MerchantPurchasesScreenTest : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        StartWithWallet();
        progress = Get<Board::ProgressItemsManager>();
        items = Get<Board::ItemStorageService>();
        const auto* row = Get<GameData::ProgressItemsConfig>()->Find(kMerchant);
        // A fatal failure here ends SetUp before the pointer is dereferenced, and googletest then
        // skips the test body.
        ASSERT_NE(row, nullptr);
        progress->UnlockSpecificItem(*row, true);
        ASSERT_TRUE(progress->CreateFieldItem(progress->GetItem(kMerchant)));
        // The default item has an empty Id, so an Id still empty after the loop means that nothing
        // on the board matched.
        for (const Board::ItemSaveData& item : items->Items()) {
            if (item.DataId == kMerchant) merchant = item;
        }
        ASSERT_FALSE(merchant.Id.empty()) << "the merchant stands on the board";
    }
    MerchantPurchasesScreen& Open() {
        MerchantPurchasesScreen& screen =
            Make<MerchantPurchasesScreen>("prefabs/screens/MerchantPurchasesScreen");
        screen.InjectParams(std::make_shared<ItemScreenParams>(merchant));
        Platform::Task<> show = screen.Show(true);
        Finish(show);
        Seconds(0.2);
        return screen;
    }
    // Asks the manager afresh on each call. The result is null if the item is missing or is not a
    // merchant's save, and the callers here use it unchecked.
    std::shared_ptr<Board::MerchantItemSaveData> Saved() const {
        return std::dynamic_pointer_cast<Board::MerchantItemSaveData>(progress->GetItem(kMerchant));
    }
    // Counts entries in storage: each comparison adds 0 or 1.
    std::size_t CountOf(const std::string& kind) const {
        std::size_t count = 0;
        for (const Board::ItemSaveData& item : items->Items()) count += item.DataId == kind;
        return count;
    }

    std::shared_ptr<Board::ProgressItemsManager> progress;
    std::shared_ptr<Board::ItemStorageService> items;
    Board::ItemSaveData merchant;
};

TEST_F(MerchantPurchasesScreenTest, OneOfferPerSavedSlotWithItsPrice) {
    MerchantPurchasesScreen& screen = Open();
    ASSERT_EQ(screen.Slots().size(), Saved()->Slots.size());
    // The fixed number keeps the comparison above from passing with nothing on either side.
    ASSERT_EQ(screen.Slots().size(), 3u);
    for (MerchantPurchaseController* offer : screen.Slots()) EXPECT_NE(offer->Reward(), nullptr);
    EXPECT_EQ(Text(screen.nameText), "Merchant");

    // A merchant whose saved slots are empty shows no offer.
    Saved()->Slots.clear();
    // The save was cleared through a shared pointer, so a new screen has to be opened to build its
    // offers from the emptied slots.
    MerchantPurchasesScreen& empty = Open();
    EXPECT_TRUE(empty.Slots().empty());
}

TEST_F(MerchantPurchasesScreenTest, BuyingPaysSendsTheMerchantAwayAndPlacesTheReward) {
    MerchantPurchasesScreen& screen = Open();
    MerchantPurchaseController* offer = nullptr;
    // There is no break, so the last offer of board items is taken. Other rewards are passed over
    // because their purchase could not be measured by counting items.
    for (MerchantPurchaseController* each : screen.Slots()) {
        if (std::dynamic_pointer_cast<GameData::ItemReward>(each->Reward())) offer = each;
    }
    ASSERT_NE(offer, nullptr) << "an offer of board items";
    const auto bought = std::dynamic_pointer_cast<GameData::ItemReward>(offer->Reward());
    const std::string kind = bought->MergeItemKey.ToString();
    // Counted before any click, so the last check measures a difference: with 1 on the board and a
    // Count of 2 it expects 3.
    const std::size_t before = CountOf(kind);

    // Without the money nothing happens.
    offer->priceButton->Click();
    Seconds(0.3);
    EXPECT_TRUE(wallet->payments.empty());
    EXPECT_EQ(CountOf(kMerchant), 1u);

    // Both amounts are raised, so the price can be paid whichever of the two it is in.
    for (const char* key :
         {"c6d272fd-3aea-43a8-8df2-88a0edeedd88", "98d66ca0-2035-4130-9956-7cc12762dd0d"}) {
        wallet->amounts[key] = 10000;
    }
    offer->priceButton->Click();
    Seconds(0.5);
    // The list is not cleared between the clicks, so a size of one also shows that the refused
    // click left no payment.
    ASSERT_EQ(wallet->payments.size(), 1u);
    EXPECT_EQ(wallet->payments[0].source, "merchant_item");
    EXPECT_EQ(CountOf(kMerchant), 0u) << "the merchant left the board";
    EXPECT_EQ(CountOf(kind), before + static_cast<std::size_t>(bought->Count));
}

TEST_F(MerchantPurchasesScreenTest, InfoShowsTheChainOfABoardItemOfferOnly) {
    MerchantPurchasesScreen& screen = Open();
    std::size_t itemOffers = 0;
    for (MerchantPurchaseController* offer : screen.Slots()) {
        itemOffers += std::dynamic_pointer_cast<GameData::ItemReward>(offer->Reward()) != nullptr;
        // Called for every offer, so an offer of another kind that asked for a chain would push
        // the requests above itemOffers.
        offer->OnInfoClicked();
    }
    EXPECT_EQ(
        screens
            ->ParamsOf<ZazeZode::Core::IScreenParams>(GameData::ScreenKeys::AlertOrder::ChainInfo)
            .size(),
        itemOffers);
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
