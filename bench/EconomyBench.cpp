// The economy's per-frame costs: granting a frame's rewards through the rewards manager and
// publishing their merged results at the next tick (goal: 100 rewards under 20 µs), and
// testing a price list of three currencies (goal: under 200 ns). The processors stand in for
// the game's currency, bunker-equipment and board-item processors, over the real currency
// manager; a real-money processor is registered first, as the purchasing module's is.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/economy/IRealMoneyPriceProcessor.h"
#include "core/currency/CurrencyManager.h"
#include "core/currency/CurrencyState.h"
#include "core/economy/PricesManager.h"
#include "core/economy/RewardsManager.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/economy/CurrencyTakeResult.h"
#include "game/economy/PeaceEquipmentTakeResult.h"
#include "platform/async/MainLoop.h"

using namespace ZazeZode;
namespace Economy = Adapters::Modules::Economy;

namespace {

using Modules::Currency::CurrencyManager;
using Modules::Currency::CurrencyState;

// Builds a new wallet on every call, so one benchmark's grants can't change the balances another
// starts from.
std::shared_ptr<CurrencyManager> Wallet() {
    auto state = std::make_shared<CurrencyState>();
    for (const Core::CurrencyKey& key :
         {Game::CurrencyKeys::Gold, Game::CurrencyKeys::Hard, Game::CurrencyKeys::RuneGreen,
          Game::CurrencyKeys::RuneBlue, Game::CurrencyKeys::RuneRed, Game::CurrencyKeys::Rocket}) {
        // 1000 of each currency covers the dearest price tested below, 300 gold.
        state->SetCurrency(key, 1000);
    }
    return std::make_shared<CurrencyManager>(state);
}

// Tests the dynamic type of an entity. A null pointer gives false, because dynamic_cast of null is
// null, so callers need no check of their own.
template <class Kind>
bool Is(const std::shared_ptr<Economy::IEconomyEntity>& entity) {
    return dynamic_cast<const Kind*>(entity.get()) != nullptr;
}

// Declares itself incompatible with every price, so the currency prices of this benchmark are left
// to CurrencyPrices. Its other answers are fixed and touch no wallet.
class RealMoneyPrices final : public Economy::IRealMoneyPriceProcessor {
public:
    bool IsCompatible(const std::shared_ptr<Economy::IPrice>&) const override { return false; }
    bool CheckCanPayPrice(const std::shared_ptr<Economy::IPrice>&) const override { return true; }
    Platform::Task<bool> PayPrice(std::shared_ptr<Economy::IPrice>, std::string) override {
        co_return true;
    }
    std::shared_ptr<Economy::IEconomyEntity> CacheEntity(
        std::shared_ptr<Economy::IEconomyEntity>) override {
        return nullptr;
    }
};

// Pays prices of type Game::Currency from the shared wallet. Checking and paying each repeat the
// cast and don't rely on IsCompatible having been asked first.
class CurrencyPrices final : public Economy::IPriceProcessor {
public:
    explicit CurrencyPrices(std::shared_ptr<Core::ICurrencyManager> wallet)
        : wallet_(std::move(wallet)) {}
    bool IsCompatible(const std::shared_ptr<Economy::IPrice>& price) const override {
        return Is<Game::Currency>(price);
    }
    bool CheckCanPayPrice(const std::shared_ptr<Economy::IPrice>& price) const override {
        const auto* currency = dynamic_cast<const Game::Currency*>(price.get());
        // The null test comes first, so a price of another type is refused before its key and
        // amount are read. For 300 gold the wallet is asked whether it can spend 300 of its 1000;
        // nothing is deducted.
        return currency && wallet_->IsCanSpend(currency->CurrencyKey, currency->Amount);
    }
    // The price is taken by value, so the coroutine's frame owns a reference and the raw pointer
    // below stays valid for as long as the coroutine runs.
    Platform::Task<bool> PayPrice(std::shared_ptr<Economy::IPrice> price, std::string) override {
        const auto* currency = dynamic_cast<const Game::Currency*>(price.get());
        co_return currency && wallet_->SpendCurrency(currency->CurrencyKey, currency->Amount);
    }
    std::shared_ptr<Economy::IEconomyEntity> CacheEntity(
        std::shared_ptr<Economy::IEconomyEntity>) override {
        return nullptr;
    }

private:
    std::shared_ptr<Core::ICurrencyManager> wallet_;
};

// Stand-ins of the reward processors: currencies add to the wallet, bunker equipment gives a
// result that merges by row, board items give no result.
template <class Kind>
class RewardsOf final : public Economy::IRewardProcessor {
public:
    // Every kind gets the wallet so that the three can be built alike, but only the Game::Currency
    // version uses it.
    explicit RewardsOf(std::shared_ptr<Core::ICurrencyManager> wallet)
        : wallet_(std::move(wallet)) {}
    bool IsCompatible(const std::shared_ptr<Economy::IReward>& reward) const override {
        return Is<Kind>(reward);
    }
    bool CheckCanTakeReward(const std::shared_ptr<Economy::IReward>&) const override {
        return true;
    }
    double CalculateReward(const std::shared_ptr<Economy::IReward>&) const override { return 1; }
    Platform::Task<std::shared_ptr<Economy::ITakeResult>> TakeReward(
        std::shared_ptr<Economy::IReward> reward, Economy::TakeParamsList) override {
        const auto* record = dynamic_cast<const Kind*>(reward.get());
        // A null reward or one of another type ends here with a null result, before any field is
        // read or the wallet changes.
        if (!record) co_return nullptr;
        // The kind is chosen at compile time and the other branches are discarded for each
        // instantiation. With a plain if, every Kind would need CurrencyKey, Amount, Id and Count
        // to compile.
        if constexpr (std::is_same_v<Kind, Game::Currency>) {
            wallet_->AddCurrency(record->CurrencyKey, record->Amount);
            // The result carries the amount as an int, so it must fit in one; the grants of this
            // benchmark are 5 each.
            co_return std::make_shared<Game::CurrencyTakeResult>(record->CurrencyKey,
                                                                 static_cast<int>(record->Amount));
        } else if constexpr (std::is_same_v<Kind, Game::PeaceEquipmentReward>) {
            co_return std::make_shared<Game::PeaceEquipmentTakeResult>(record->Id, record->Count);
        } else {
            co_return nullptr;
        }
    }
    std::shared_ptr<Economy::IEconomyEntity> CacheEntity(
        std::shared_ptr<Economy::IEconomyEntity> entity) override {
        return entity;
    }

private:
    std::shared_ptr<Core::ICurrencyManager> wallet_;
};

// Item rewards come first and equipment last, so a currency reward isn't matched by the first
// processor in the list. All three share one wallet.
std::vector<std::shared_ptr<Economy::IRewardProcessor>> RewardProcessors(
    const std::shared_ptr<CurrencyManager>& wallet) {
    return {std::make_shared<RewardsOf<Game::ItemReward>>(wallet),
            std::make_shared<RewardsOf<Game::Currency>>(wallet),
            std::make_shared<RewardsOf<Game::PeaceEquipmentReward>>(wallet)};
}

// A frame's rewards, granted in one list and published at the next tick. mixed: 40
// currencies, 30 bunker-equipment pieces of 5 rows, 30 board items; otherwise 100 currency
// grants, whose results never merge (every result is offered to every one before it).
void Grant(benchmark::State& state, bool mixed) {
    // The loop and its scope are declared before the manager, the tasks and the subscription, so
    // they are destroyed after them.
    Platform::MainLoop loop(1);
    Platform::MainLoop::Scope scope(loop);
    const std::shared_ptr<CurrencyManager> wallet = Wallet();
    Modules::Economy::RewardsManager manager(nullptr, RewardProcessors(wallet));
    std::vector<std::shared_ptr<Economy::IReward>> rewards;
    for (int i = 0; i < 100; ++i) {
        // The last digit of i picks the kind: 0 to 3 is currency, 4 to 6 equipment and 7 to 9 an
        // item, which over 100 rewards gives 40, 30 and 30. Unmixed runs fix the kind at 0, and
        // the parity of i then splits the grants into 50 gold and 50 hard.
        const int kind = mixed ? i % 10 : 0;
        if (kind < 4) {
            rewards.push_back(std::make_shared<Game::Currency>(
                i % 2 ? Game::CurrencyKeys::Gold : Game::CurrencyKeys::Hard, 5));
        } else if (kind < 7) {
            rewards.push_back(
                std::make_shared<Game::PeaceEquipmentReward>("row" + std::to_string(i % 5), 1));
        } else {
            rewards.push_back(std::make_shared<Game::ItemReward>(Game::MergeItemKey("item"), 1));
        }
    }
    std::size_t published = 0;
    // The handler writes to published by reference. The subscription is declared after the counter
    // and so is destroyed before it.
    Platform::Disposable subscription = manager.OnTakeRewards().Subscribe(
        [&published](const Economy::TakeResultList& results) { published += results.size(); });
    for (auto _ : state) {
        // The same reward objects are granted in every iteration, while the wallet keeps its
        // growing balance. The result is read without running the loop, which relies on the grant
        // finishing inside the call; the processors above never suspend.
        Platform::Task<Economy::TakeResultList> taken = manager.TakeRewards(rewards);
        benchmark::DoNotOptimize(taken.Result().size());
        // Ticking inside the loop publishes this iteration's results before the next grant, so
        // they don't pile up and both halves of the work are timed.
        manager.OnTick();
    }
    // A run in which no result reached the subscriber would time only part of the path, so it is
    // reported as an error.
    if (published == 0) state.SkipWithError("nothing was published");
    // Each iteration counts as 100 items, so the report also shows rewards per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rewards.size()));
}

void BM_GrantAndPublish100Rewards(benchmark::State& state) {
    Grant(state, true);
}
BENCHMARK(BM_GrantAndPublish100Rewards)->Unit(benchmark::kMicrosecond);

void BM_GrantAndPublish100UnmergedRewards(benchmark::State& state) {
    Grant(state, false);
}
BENCHMARK(BM_GrantAndPublish100UnmergedRewards)->Unit(benchmark::kMicrosecond);

void BM_CheckCanPayThreePrices(benchmark::State& state) {
    const std::shared_ptr<CurrencyManager> wallet = Wallet();
    // The real-money processor stands first, so the search for a currency processor has one to
    // pass over.
    Modules::Economy::PricesManager manager(
        {std::make_shared<RealMoneyPrices>(), std::make_shared<CurrencyPrices>(wallet)});
    // Three different currencies, each well under its balance of 1000. A check spends nothing, so
    // every iteration meets the same wallet.
    const std::vector<std::shared_ptr<Economy::IPrice>> prices{
        std::make_shared<Game::Currency>(Game::CurrencyKeys::Gold, 300),
        std::make_shared<Game::Currency>(Game::CurrencyKeys::RuneBlue, 6),
        std::make_shared<Game::Currency>(Game::CurrencyKeys::RuneRed, 9)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.CheckCanPayPrices(prices));
    }
    // Asked once more outside the timed loop: a refusal would mean the figure describes some other
    // path than three payable prices.
    if (!manager.CheckCanPayPrices(prices)) state.SkipWithError("the prices are not payable");
}
BENCHMARK(BM_CheckCanPayThreePrices);

}  // namespace
