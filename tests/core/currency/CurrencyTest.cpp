// The currency module: starting amounts fill only what a save lacks, every change is stored
// before it is announced, the saved state keeps its amounts masked under the key texts, and
// the module serves its parts under their roles.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/configs/IJsonConfig.h"
#include "core/currency/CurrencyConfig.h"
#include "core/currency/CurrencyManager.h"
#include "core/currency/CurrencyModuleConfig.h"
#include "core/currency/CurrencyState.h"
#include "core/save/ISavable.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

namespace {

using namespace ZazeZode;
using namespace ZazeZode::Modules::Currency;
using Core::CurrencyKey;

const CurrencyKey kGold("c6d272fd-3aea-43a8-8df2-88a0edeedd88");
const CurrencyKey kRune("77724fd4-147b-40f7-8f64-8e2b431cb5fd");

// Gold starts at 100; the rune row has no starting amount.
const char* const kConfig = R"({"config": {}, "data": [
  {"Id": "c6d272fd-3aea-43a8-8df2-88a0edeedd88", "Title": "Gold", "components": [
    {"$type": "ZazeZode.Modules.Currency.InitialAmountComponent, ZazeZode.Modules.Currency",
     "Amount": 100}]},
  {"Id": "77724fd4-147b-40f7-8f64-8e2b431cb5fd", "Title": "RuneGreen", "components": []}]})";

using Amounts = std::map<std::string, double>;

Amounts Read(const CurrencyState& state) {
    Amounts amounts;
    for (const auto& [key, amount] : state.Currencies) amounts[key.ToString()] = amount;
    return amounts;
}

class CurrencyTest : public TestSupport::LoopTest {
protected:
    std::shared_ptr<CurrencyConfig> LoadConfig() {
        auto config = std::make_shared<CurrencyConfig>();
        config->LoadFromJSON(kConfig);
        Platform::Task<Common::Utils::AsyncResult<>> init = config->Init();
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        return config;
    }
    // A state restored from a save's text, then initialised as the save module does.
    std::shared_ptr<CurrencyState> Restore(const std::string& save) {
        auto state = std::make_shared<CurrencyState>(
            std::vector<std::shared_ptr<Core::ICurrencyConfig>>{LoadConfig()});
        if (!save.empty()) state->Deserialize(save);
        state->SetChanged(false);
        Platform::Task<> init = state->Init();
        EXPECT_TRUE(init.IsCompleted());
        return state;
    }

    Platform::LogCapture log_;
};

TEST_F(CurrencyTest, StartingAmountsFillOnlyTheCurrenciesASaveLacks) {
    const std::string gold = kGold.ToString();
    const std::string rune = kRune.ToString();
    auto saved = [](const Amounts& amounts) {
        CurrencyState state;
        for (const auto& [key, amount] : amounts) state.SetCurrency(CurrencyKey(key), amount);
        return state.Serialize();
    };
    const struct {
        const char* name;
        std::string save;
        Amounts expected;
        bool changed;
    } cases[] = {
        {"a first start", "", {{gold, 100}, {rune, 0}}, true},
        {"a save with every currency",
         saved({{gold, 7}, {rune, 3}}),
         {{gold, 7}, {rune, 3}},
         false},
        {"a save from before the rune existed", saved({{gold, 0}}), {{gold, 0}, {rune, 0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<CurrencyState> state = Restore(c.save);
        EXPECT_EQ(Read(*state), c.expected);
        EXPECT_EQ(state->IsChanged(), c.changed);
    }
}

TEST_F(CurrencyTest, EveryChangeIsStoredThenAnnouncedWithItsKey) {
    const struct {
        const char* name;
        std::function<bool(CurrencyManager&)> change;
        bool answer;
        double amount;
        bool announced;
    } cases[] = {
        {"add",
         [](CurrencyManager& m) {
             m.AddCurrency(kGold, 12.5);
             return true;
         },
         true, 112.5, true},
        {"add a negative count",
         [](CurrencyManager& m) {
             m.AddCurrency(kGold, -130);
             return true;
         },
         true, -30, true},
        {"spend all", [](CurrencyManager& m) { return m.SpendCurrency(kGold, 100); }, true, 0,
         true},
        {"spend too much", [](CurrencyManager& m) { return m.SpendCurrency(kGold, 100.5); }, false,
         100, false},
        {"set the same amount",
         [](CurrencyManager& m) {
             m.SetCurrency(kGold, 100);
             return true;
         },
         true, 100, true},
        {"set below zero",
         [](CurrencyManager& m) {
             m.SetCurrency(kGold, -4);
             return true;
         },
         true, -4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<CurrencyState> state = Restore("");
        state->SetChanged(false);
        CurrencyManager manager(state);
        std::vector<std::string> heard;
        Platform::Disposable subscription =
            manager.OnChanged().Subscribe([&](const CurrencyKey& key) {
                heard.push_back(key.ToString() + "=" + std::to_string(manager.GetAmount(key)));
            });
        EXPECT_EQ(c.change(manager), c.answer);
        EXPECT_DOUBLE_EQ(manager.GetAmount(kGold), c.amount);
        EXPECT_EQ(state->IsChanged(), c.announced);
        const std::vector<std::string> expected =
            c.announced
                ? std::vector<std::string>{kGold.ToString() + "=" + std::to_string(c.amount)}
                : std::vector<std::string>{};
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(CurrencyTest, SpendingIsAllowedUpToTheAmountHeld) {
    CurrencyManager manager(Restore(""));
    EXPECT_TRUE(manager.IsCanSpend(kGold, 100));
    EXPECT_FALSE(manager.IsCanSpend(kGold, 100.001));
    EXPECT_TRUE(manager.IsCanSpend(kRune, 0));
    EXPECT_FALSE(manager.IsCanSpend(kRune, 1));
}

TEST_F(CurrencyTest, TheSavedStateKeepsMaskedAmountsUnderTheKeyTextsAndReadsBack) {
    const std::shared_ptr<CurrencyState> state = Restore("");
    CurrencyManager(state).AddCurrency(kRune, 2.25);
    const Platform::JsonValue saved = Platform::Json::Parse(state->Serialize());
    ASSERT_EQ(saved.size(), 1U);
    const Platform::JsonValue& currencies = saved.at("Currencies");
    ASSERT_EQ(currencies.size(), 2U) << saved.dump();
    for (const CurrencyKey& key : {kGold, kRune}) {
        const Platform::JsonValue& amount = currencies.at(key.ToString());
        EXPECT_TRUE(amount.contains("value") && amount.contains("key") && amount.contains("offset"))
            << amount.dump();
    }

    CurrencyState restored;
    restored.Deserialize(saved.dump());
    EXPECT_EQ(Read(restored), (Amounts{{kGold.ToString(), 100}, {kRune.ToString(), 2.25}}));
    EXPECT_EQ(CurrencyManager(std::make_shared<CurrencyState>(restored)).Currencies(),
              (std::vector<CurrencyKey>{kRune, kGold}));
}

TEST_F(CurrencyTest, ACurrencyTheConfigLacksReadsAsZeroAndAChangeAddsItWithAWarning) {
    const std::shared_ptr<CurrencyState> state = Restore("");
    CurrencyManager manager(state);
    const CurrencyKey unknown("00000000-0000-0000-0000-000000000001");
    EXPECT_EQ(manager.GetAmount(unknown), 0.0);
    EXPECT_FALSE(manager.SpendCurrency(unknown, 1));
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Warning).empty());
    manager.AddCurrency(unknown, 5);
    EXPECT_EQ(manager.GetAmount(unknown), 5.0);
    EXPECT_TRUE(log_.Contains(
        Platform::LogLevel::Warning,
        "[CurrencyManager] Currency " + unknown.ToString() + " is not in the config"));
}

TEST_F(CurrencyTest, TheModuleServesItsPartsUnderTheirRoles) {
    Platform::ContainerBuilder builder;
    std::make_shared<CurrencyModuleConfig>()->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();

    const auto config = container->Resolve<CurrencyConfig>();
    EXPECT_EQ(container->ResolveAll<Core::ICurrencyConfig>().size(), 1U);
    EXPECT_EQ(container->ResolveAll<Core::IJsonConfig>().front().get(),
              static_cast<Core::IJsonConfig*>(config.get()));
    EXPECT_EQ(config->Key(), "CurrencyConfig");
    const auto state = container->Resolve<CurrencyState>();
    ASSERT_EQ(container->ResolveAll<Core::ISavable>().size(), 1U);
    EXPECT_EQ(container->ResolveAll<Core::ISavable>().front().get(),
              static_cast<Core::ISavable*>(state.get()));
    EXPECT_EQ(state->SaveKey(), "CurrencyState");
    const auto manager = container->Resolve<CurrencyManager>();
    EXPECT_EQ(container->Resolve<Core::ICurrencyManager>().get(),
              static_cast<Core::ICurrencyManager*>(manager.get()));
    ASSERT_EQ(container->ResolveAll<Core::IManager>().size(), 1U);
}

}  // namespace
