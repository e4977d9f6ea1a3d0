// The currency page over the currency module: which currency the buttons act on, the amount
// field in 64 bits, and "give a lot" across every currency, saved and read back intact.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/currency/CurrencyConfig.h"
#include "core/currency/CurrencyManager.h"
#include "core/currency/CurrencyState.h"
#include "debug/pages/CurrencyPage.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "tests/debug/PageDriver.h"
#include "tests/support/LoopFixture.h"

namespace DebugTests {
namespace {

using ZazeZode::Core::CurrencyKey;
using ZazeZode::Modules::Currency::CurrencyConfig;
using ZazeZode::Modules::Currency::CurrencyManager;
using ZazeZode::Modules::Currency::CurrencyState;
using ZazeZode::Modules::Currency::Debug::CurrencyPage;

// Builds the chain the page depends on, in order: the config is loaded and initialised, the state
// is made from it, the manager works on that state, and the container offers config and manager to
// the page. Tests act through the page's cells and read the amounts back from the manager.
class CurrencyPageTest : public TestSupport::LoopTest {
protected:
    CurrencyPageTest() {
        CurrencyConfig::RegisterTypes();
        // One currency has a prefix and one has none. The prefix and title make up the picker's
        // text, while the id is what the manager's keys are made of.
        config_->LoadFromJSON(R"({"config": {}, "data": [
            {"Id": "gold", "Prefix": "Soft/", "Title": "Gold"},
            {"Id": "hard", "Prefix": "", "Title": "Hard"}]})");
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return from the function and
        // so can't be used in a constructor.
        EXPECT_TRUE(config_->Init().Result().Success());
        state_ = std::make_shared<CurrencyState>(
            std::vector<std::shared_ptr<ZazeZode::Core::ICurrencyConfig>>{config_});
        EXPECT_TRUE(state_->Init().IsCompleted());
        manager_ = std::make_shared<CurrencyManager>(state_);
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(config_).As<ZazeZode::Core::ICurrencyConfig>();
        builder.RegisterInstance(manager_).As<ZazeZode::Core::ICurrencyManager>();
        container_ = builder.Build();
        page_ = OpenPage<CurrencyPage>(*container_);
    }
    ~CurrencyPageTest() override { container_->Dispose(); }

    // Reads the manager directly, so a test sees what was really stored and not what the page
    // displays.
    double Amount(const char* key) const { return manager_->GetAmount(CurrencyKey(key)); }

    // Declared first, so it exists before the rest of the fixture and is destroyed after it.
    Platform::LogCapture log_;
    std::shared_ptr<CurrencyConfig> config_ = std::make_shared<CurrencyConfig>();
    std::shared_ptr<CurrencyState> state_;
    std::shared_ptr<CurrencyManager> manager_;
    std::shared_ptr<Platform::Container> container_;
    std::unique_ptr<CurrencyPage> page_;
};

TEST_F(CurrencyPageTest, ThePageListsTheConfigsCurrenciesThenTheAmountAndItsButtons) {
    // The two buttons share a row and count as one cell, which makes four cells in all.
    EXPECT_EQ(CellTexts(*page_),
              (std::vector<std::string>{"Debug/CURRENCY_KIND", "Debug/COUNT",
                                        "[Debug/SET | Debug/ADD]", "Debug/GIVE_PLENTY"}));
    const Platform::DebugCell& picker = *CellNamed(*page_, "Debug/CURRENCY_KIND");
    ASSERT_EQ(picker.options.size(), 2U);
    EXPECT_EQ(picker.options[0].text, "Soft/Gold");
    EXPECT_EQ(CellNamed(*page_, "Debug/COUNT")->input, "10");
    EXPECT_EQ(CellNamed(*page_, "Debug/GIVE_PLENTY")->look.textColor,
              (Platform::Color{0, 255, 0, 255}));
    // The ids come in the order of the config, and a picker position is an index into this list.
    EXPECT_EQ(page_->CurrencyIds(), (std::vector<std::string>{"gold", "hard"}));
}

TEST_F(CurrencyPageTest, SetAndAddActOnTheChosenCurrencyWithTheWholeAmount) {
    // 5000000000 is above the 32-bit limit of 2147483647, so a narrower field would refuse it or
    // lose digits. No currency has been picked yet, so the press acts on the first one, gold.
    Type(*page_, "Debug/COUNT", "5000000000");
    Press(*page_, "Debug/SET");
    EXPECT_EQ(Amount("gold"), 5000000000.0) << "the amount is 64-bit";
    // Position 1 is "hard", the second entry of the config.
    Pick(*page_, "Debug/CURRENCY_KIND", 1);
    Type(*page_, "Debug/COUNT", "-5");
    Press(*page_, "Debug/ADD");
    // Two presses from 0 give -5 and then -10: Add works on the stored amount, and the field keeps
    // its value between presses.
    Press(*page_, "Debug/ADD");
    EXPECT_EQ(Amount("hard"), -10.0) << "negative amounts pass unchanged";
    // The field takes whole numbers, so "1.5" is refused and -5 stays in force: -10 + -5 = -15.
    Type(*page_, "Debug/COUNT", "1.5");
    Press(*page_, "Debug/ADD");
    EXPECT_EQ(Amount("hard"), -15.0) << "a fraction keeps the last amount";
}

TEST_F(CurrencyPageTest, APositionOutsideTheCurrenciesChangesNothing) {
    // This page is injected but never opened, unlike page_. Its id list is still empty, so
    // whatever position it holds lies outside the list and both calls must return without touching
    // the manager.
    CurrencyPage page;
    page.Inject(*container_);
    // Nothing built yet: no ids to choose from.
    page.SetCurrency();
    page.AddCurrency();
    EXPECT_EQ(Amount("gold"), 0.0);
    EXPECT_EQ(Amount("hard"), 0.0);
}

TEST_F(CurrencyPageTest, GiveALotSetsEveryCurrencyToHalfTheLargestDoubleAndItSurvivesASave) {
    // The amounts 12 and 1 differ from gold's 0, so equal results afterwards show that the button
    // sets the amount and does not add to it.
    manager_->SetCurrency(CurrencyKey("hard"), 12);
    manager_->SetCurrency(CurrencyKey("orphan"), 1);  // known to the manager, not the config
    Press(*page_, "Debug/GIVE_PLENTY");
    for (const char* key : {"gold", "hard", "orphan"}) {
        // Half of the largest double, 1.797e308 / 2. Halving is exact in binary floating point, so
        // comparing with plain equality is sound here.
        EXPECT_EQ(Amount(key), 8.988465674311579E+307) << key;
    }
    // A second state over the same config, filled from the serialised form alone. The exact
    // comparison that follows fails if writing or reading drops even the last digit.
    CurrencyState restored({config_});
    restored.Deserialize(state_->Serialize());
    EXPECT_EQ(restored.Currencies.at(CurrencyKey("gold")).Value(), 8.988465674311579E+307);
    const ZazeZode::Common::PDouble amount = restored.Currencies.at(CurrencyKey("gold"));
    // In C++ a plain cast of so large a double to a 32-bit integer is undefined. PDouble's own
    // conversion must clamp it to INT32_MAX instead.
    EXPECT_EQ(static_cast<std::int32_t>(amount), INT32_MAX) << "counts saturate";
}

}  // namespace
}  // namespace DebugTests
