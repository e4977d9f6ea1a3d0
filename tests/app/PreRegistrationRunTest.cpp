// The pre-registration bonus in the whole program: a player whose store account holds the
// pre-registration purchase gets the bonus granted at the first start and is shown it once,
// after the grant; a restart shows nothing; a player without it never sees the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/economy/store/StoreManager.h"
#include "game/ui/offline/OfflineScreen.h"
#include "game/ui/preregistration/PreRegistrationBonusOpener.h"
#include "game/ui/preregistration/PreRegistrationBonusScreen.h"
#include "platform/async/Forget.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Node.h"
#include "tests/app/HeadlessGame.h"

namespace Bunker {
namespace {

using Tarnwell::Game::UI::PreRegistrationBonusOpener;
using Tarnwell::Game::UI::PreRegistrationBonusScreen;

class PreRegistrationRunTest : public ::testing::Test {
protected:
    // The store account holds the pre-registration purchase, paid and not yet granted.
    void PreRegistered() {
        std::filesystem::create_directories(data_.Path() / "store");
        std::ofstream(data_.Path() / "store" / "orders.json") << R"({"last_number": 1, "orders": [
            {"transaction_id": "DESKTOP.000001", "product_id": "bunker.preregistration",
             "state": "confirmed", "test_purchase": true, "receipt": ""}]})";
    }
    HeadlessGame& Start() {
        game_.reset();
        game_.emplace(data_.Path());
        EXPECT_TRUE(game_->Started());
        return *game_;
    }
    // Waits until the main screen decided about the bonus; the bonus screen, if shown.
    PreRegistrationBonusScreen* Decided() {
        HeadlessGame& game = *game_;
        auto screens = game.Resolve<ZazeZode::UI::ScreenSystem>();
        EXPECT_TRUE(game.StepUntil([&] {
            auto* main = game.Current<ZazeZode::UI::BaseScreen>();
            if (dynamic_cast<PreRegistrationBonusScreen*>(main) != nullptr) return true;
            // The time-away screen may come first; closed as its OK button does.
            if (auto* away = dynamic_cast<Tarnwell::Game::UI::OfflineScreen*>(main)) {
                Platform::Forget(screens->CloseScreen(away->ScreenKey(), true));
                return false;
            }
            auto* opener =
                main ? main->GetNode().GetComponentInChildren<PreRegistrationBonusOpener>()
                     : nullptr;
            return opener != nullptr && opener->IsDecided();
        }));
        game.Frames(10);
        return game.Current<PreRegistrationBonusScreen>();
    }
    double Hard() const {
        return game_->Resolve<ZazeZode::Core::ICurrencyManager>()->GetAmount(
            ZazeZode::Game::CurrencyKeys::Hard);
    }

    TestSupport::TempDir data_;
    std::optional<HeadlessGame> game_;
};

TEST_F(PreRegistrationRunTest, ThePreRegisteredSeeTheirGrantedBonusOnceAtTheFirstStart) {
    PreRegistered();
    HeadlessGame& game = Start();
    PreRegistrationBonusScreen* screen = Decided();
    ASSERT_NE(screen, nullptr);
    EXPECT_GE(Hard(), 300) << "granted before it is shown";
    EXPECT_EQ(screen->rewardController.Get()->rewardText.Get()->Text(), "300");
    EXPECT_FALSE(game.Resolve<Tarnwell::Game::Economy::StoreManager>()->IsNeedShowPreRegister());
    game.Frames(20);
    game.Shot("preregistration-en", 150);
    const double hard = Hard();
    game.Tap(*screen->GetNode().Find("Panel/Ok"));
    ASSERT_TRUE(game.StepUntil([&] { return !screen->IsShowed(); }));
    EXPECT_EQ(Hard(), hard) << "closing grants nothing";

    game.Quit();
    Start();
    EXPECT_EQ(Decided(), nullptr) << "once in the life of the save";
}

TEST_F(PreRegistrationRunTest, WithoutThePurchaseTheScreenNeverShows) {
    Start();
    EXPECT_EQ(Decided(), nullptr);
}

TEST_F(PreRegistrationRunTest, InRussianTheCloseButtonClosesItToo) {
    Start().Resolve<ZazeZode::Core::ILocalizationManager>()->SetLanguage("ru");
    game_->Quit();
    PreRegistered();
    HeadlessGame& game = Start();
    PreRegistrationBonusScreen* screen = Decided();
    ASSERT_NE(screen, nullptr);
    game.Frames(20);
    EXPECT_EQ(screen->GetNode().Find("Panel/Title")->GetComponent<Platform::TextLabel>()->Text(),
              "Спасибо за предрегистрацию!");
    EXPECT_EQ(screen->rewardController.Get()->rewardTitleText.Get()->Text(), "Кристаллы");
    game.Shot("preregistration-ru", 150);
    game.Tap(*screen->GetNode().Find("Panel/Close"));
    ASSERT_TRUE(game.StepUntil([&] { return !screen->IsShowed(); }));
}

}  // namespace
}  // namespace Bunker
