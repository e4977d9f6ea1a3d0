// A bonus code's "currency" member grants the named currency; anything else in the payload,
// an unknown name, or a member without a name or a whole "value" grants nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/currency/CurrencyManager.h"
#include "core/currency/CurrencyState.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/economy/CurrencyCodeAdapter.h"
#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

namespace ZazeZode::Game {
namespace {

// Feeds parsed JSON payloads to CurrencyCodeAdapter over a real currency manager, then reads back
// the balances and the captured warnings. The fixture adds nothing to LoopTest; the table-driven
// test builds a new state, manager and adapter for each row, so no balance carries over to the
// next. A second test needs no manager: it walks the currency key table and looks up each name
// through the static FindCurrency.
class CurrencyCodeAdapterTest : public TestSupport::LoopTest {};

TEST_F(CurrencyCodeAdapterTest, TheNamedCurrencyIsGrantedAndNothingIsReported) {
    // Both amounts are the balances expected afterwards, not the sums granted. Each row starts
    // with Hard at 10 and Rocket at 0, so a grant of 50 Hard is expected as 60, and a grant of -2
    // Rocket as -2.
    const struct {
        const char* payload;
        double hard;
        double rocket;
        // Part of the expected warning, or null when the row must log no warning at all. Unknown
        // names, such as the lower-case "hard", belong to the silent rows.
        const char* logged;
    } cases[] = {
        {R"({"currency": {"name": "Hard", "value": 50}})", 60, 0, nullptr},
        {R"({"currency": {"name": "Rocket", "value": -2}, "import_save": "x"})", 10, -2, nullptr},
        {R"({"currency": {"name": "hard", "value": 50}})", 10, 0, nullptr},
        {R"({"currency": {"name": "Energy", "value": 50}})", 10, 0, nullptr},
        {R"({"export_save": "x"})", 10, 0, nullptr},
        {R"([{"currency": {"name": "Hard", "value": 50}}])", 10, 0, nullptr},
        {R"({"currency": {"name": "Hard"}})", 10, 0,
         R"([CurrencyCodeAdapter] Ignored "currency" {"name":"Hard"}: "value" is not a 32-bit whole number)"},
        {R"({"currency": {"name": "Hard", "value": "50"}})", 10, 0, "is not a 32-bit whole"},
        {R"({"currency": {"name": "Hard", "value": 2.5}})", 10, 0, "is not a 32-bit whole"},
        {R"({"currency": {"name": "Hard", "value": 3000000000}})", 10, 0, "is not a 32-bit whole"},
        {R"({"currency": {"value": 50}})", 10, 0,
         R"([CurrencyCodeAdapter] Ignored "currency" {"value":50}: no "name" text)"},
        {R"({"currency": 50})", 10, 0,
         R"([CurrencyCodeAdapter] Ignored "currency" 50: not an object)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        Platform::LogCapture log;
        auto state = std::make_shared<Modules::Currency::CurrencyState>();
        state->SetCurrency(CurrencyKeys::Hard, 10);
        state->SetCurrency(CurrencyKeys::Rocket, 0);
        auto manager = std::make_shared<Modules::Currency::CurrencyManager>(state);
        CurrencyCodeAdapter adapter(manager);
        Platform::Task<Core::ICodesAdapter::Results> applied =
            adapter.ApplyCodeReward(Platform::Json::Parse(c.payload));
        ASSERT_TRUE(applied.IsCompletedSuccessfully());
        // The results stay empty even for a row that grants currency, so the balances below are
        // the only sign of a grant.
        EXPECT_TRUE(applied.Result().empty());
        EXPECT_EQ(manager->GetAmount(CurrencyKeys::Hard), c.hard);
        EXPECT_EQ(manager->GetAmount(CurrencyKeys::Rocket), c.rocket);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, c.logged))
                << ::testing::PrintToString(log.Texts(Platform::LogLevel::Warning));
        } else {
            EXPECT_TRUE(log.Texts(Platform::LogLevel::Warning).empty())
                << ::testing::PrintToString(log.Texts(Platform::LogLevel::Warning));
        }
    }
}

TEST(CurrencyCodeTableTest, EveryCurrencyOfTheKeyTableCanBeNamedByACode) {
    std::vector<Core::KeysNameCache::KeyNamePair> pairs;
    Core::KeysNameCache::WalkScript(pairs, CurrencyKeys::Describe());
    // An empty table would let the loop below pass without checking a single name.
    ASSERT_FALSE(pairs.empty());
    for (const auto& [key, name] : pairs) {
        SCOPED_TRACE(name);
        const std::optional<Core::CurrencyKey> found = CurrencyCodeAdapter::FindCurrency(name);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, key);
    }
}

}  // namespace
}  // namespace ZazeZode::Game
