#pragma once
// Small record kinds and processors standing in for the game's: coins paid from a wallet, a
// store product paid with real money, and grants whose results merge like the game's
// (tallies of one id add up, a box absorbs everything after it).

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/economy/IPriceProcessor.h"
#include "core/contracts/economy/IRealMoneyPriceProcessor.h"
#include "core/contracts/economy/IRewardProcessor.h"
#include "platform/reactive/Subject.h"

namespace EconomyFakes {

namespace Economy = ZazeZode::Adapters::Modules::Economy;

class Record : public virtual Economy::IEconomyEntity {
public:
    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>&) const override {
        return false;
    }
    bool TryToCombine(const std::shared_ptr<Economy::IEconomyEntity>&) override { return false; }
};

class Coins : public Record, public Economy::IPrice {
public:
    explicit Coins(int amount) : amount(amount) {}
    int amount;
    std::string ToString() const override { return "Coins " + std::to_string(amount); }
};
// A kind derived from another, served by its own processor when one comes first.
class GoldCoins final : public Coins {
public:
    using Coins::Coins;
};
class Product final : public Record, public Economy::IPrice {};
class Unknown final : public Record, public Economy::IPrice, public Economy::IReward {};

template <class Kind>
class WalletProcessor final : public Economy::IPriceProcessor {
public:
    int wallet = 10;
    // Amounts whose payment reports false although its check passed.
    std::vector<int> refused;
    std::vector<std::string> paid;

    bool IsCompatible(const std::shared_ptr<Economy::IPrice>& price) const override {
        return dynamic_cast<const Kind*>(price.get()) != nullptr;
    }
    bool CheckCanPayPrice(const std::shared_ptr<Economy::IPrice>& price) const override {
        return dynamic_cast<const Kind&>(*price).amount <= wallet;
    }
    Platform::Task<bool> PayPrice(std::shared_ptr<Economy::IPrice> price,
                                  std::string source) override {
        const int amount = dynamic_cast<const Kind&>(*price).amount;
        for (int refusedAmount : refused) {
            if (refusedAmount == amount) co_return false;
        }
        wallet -= amount;
        paid.push_back(price->ToString() + " for " + source);
        co_return true;
    }
    std::shared_ptr<Economy::IEconomyEntity> CacheEntity(
        std::shared_ptr<Economy::IEconomyEntity> entity) override {
        return entity;
    }
};

class StoreProcessor final : public Economy::IRealMoneyPriceProcessor {
public:
    int bought = 0;
    bool IsCompatible(const std::shared_ptr<Economy::IPrice>& price) const override {
        return dynamic_cast<const Product*>(price.get()) != nullptr;
    }
    bool CheckCanPayPrice(const std::shared_ptr<Economy::IPrice>&) const override { return true; }
    Platform::Task<bool> PayPrice(std::shared_ptr<Economy::IPrice>, std::string) override {
        ++bought;
        co_return true;
    }
    std::shared_ptr<Economy::IEconomyEntity> CacheEntity(
        std::shared_ptr<Economy::IEconomyEntity>) override {
        return nullptr;
    }
};

// Tallies of one id add up into the first; tallies without an id never merge.
class Tally final : public Economy::ITakeResult {
public:
    Tally(std::string id, int count) : id(std::move(id)), count(count) {}
    std::string id;
    int count;
    bool TryToCombine(const std::shared_ptr<Economy::ITakeResult>& other) override {
        const auto* same = dynamic_cast<const Tally*>(other.get());
        if (!same || id.empty() || same->id != id) return false;
        count += same->count;
        return true;
    }
};
class Box final : public Economy::ITakeResult {
public:
    bool TryToCombine(const std::shared_ptr<Economy::ITakeResult>&) override { return true; }
};

// kind "tally" gives a Tally, "box" a Box, "none" no result, "fail" throws.
class Grant final : public Record, public Economy::IReward {
public:
    Grant(std::string kind, std::string id = "", int count = 1)
        : kind(std::move(kind)), id(std::move(id)), count(count) {}
    std::string kind;
    std::string id;
    int count;
};

class GrantProcessor final : public Economy::IRewardProcessor {
public:
    std::vector<std::string> granted;
    std::vector<std::size_t> parameterCounts;

    bool IsCompatible(const std::shared_ptr<Economy::IReward>& reward) const override {
        return dynamic_cast<const Grant*>(reward.get()) != nullptr;
    }
    bool CheckCanTakeReward(const std::shared_ptr<Economy::IReward>&) const override {
        return true;
    }
    double CalculateReward(const std::shared_ptr<Economy::IReward>& reward) const override {
        return dynamic_cast<const Grant&>(*reward).count;
    }
    Platform::Task<std::shared_ptr<Economy::ITakeResult>> TakeReward(
        std::shared_ptr<Economy::IReward> reward, Economy::TakeParamsList takeParams) override {
        const Grant& grant = dynamic_cast<const Grant&>(*reward);
        if (grant.kind == "fail") throw std::runtime_error("the chest is missing");
        granted.push_back(grant.kind + grant.id + std::to_string(grant.count));
        parameterCounts.push_back(takeParams.size());
        if (grant.kind == "tally") co_return std::make_shared<Tally>(grant.id, grant.count);
        if (grant.kind == "box") co_return std::make_shared<Box>();
        co_return nullptr;
    }
    std::shared_ptr<Economy::IEconomyEntity> CacheEntity(
        std::shared_ptr<Economy::IEconomyEntity> entity) override {
        return entity;
    }
};

// A clock whose frame ticks the test publishes.
class TickingChronometer final : public ZazeZode::Core::IChronometerManager {
public:
    void Frame() { onTick_.OnNext(0.016f); }

    ZazeZode::Common::PLong ActualTime() const override { return 0; }
    ZazeZode::Common::DateTime ActualDate() const override { return {}; }
    ZazeZode::Common::PLong TotalTime() const override { return 0; }
    ZazeZode::Common::PLong PlayingTime() const override { return 0; }
    ZazeZode::Common::PLong SessionTime() const override { return 0; }
    ZazeZode::Common::PLong OfflineTime() const override { return 0; }
    ZazeZode::Common::PLong SessionCount() const override { return 1; }
    float DeltaTime() const override { return 0.016f; }
    float FixedDeltaTime() const override { return 0.02f; }
    float UnscaledDeltaTime() const override { return 0.016f; }
    float TimeScale() const override { return 1; }
    bool IsFirstLaunch() const override { return false; }
    Platform::Observable<void> OnSecondPassed() const override { return {}; }
    Platform::Observable<float> OnTick() const override { return onTick_.AsObservable(); }
    Platform::Observable<float> OnFixedTick() const override { return {}; }
    Platform::Observable<float> OnUnscaledTick() const override { return {}; }
    Platform::Observable<float> OnChangeTimeScale() const override { return {}; }
    void SetTimeScale(float) override {}
    void Tick() override { Frame(); }
    void FixedTick() override {}

private:
    Platform::Subject<float> onTick_;
};

}  // namespace EconomyFakes
