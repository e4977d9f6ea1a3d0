#pragma once
// Battles of hand-made fighters in the headless harness: the additional-stats config holds a
// crit factor of 1.5, a combo reduction of 0.5 and a poison of 3 ticks of 10 %; the pause
// before a turn is 0.5 s; the shared generator is seeded, or its rolls listed per test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/random/IRandomGenerator.h"
#include "common/random/RandomGenerator.h"
#include "common/random/RandomUtils.h"
#include "game/data/battle/stats/AntiCritInfo.h"
#include "game/data/battle/stats/AntiLifeStealInfo.h"
#include "game/data/battle/stats/AntiRegenInfo.h"
#include "game/data/battle/stats/ComboData.h"
#include "game/data/battle/stats/ComboStatInfo.h"
#include "game/data/battle/stats/CritData.h"
#include "game/data/battle/stats/CritStatInfo.h"
#include "game/data/battle/stats/EscapeStatInfo.h"
#include "game/data/battle/stats/LifeStealStatInfo.h"
#include "game/data/battle/stats/PoisonData.h"
#include "game/data/battle/stats/PoisonStatInfo.h"
#include "game/data/battle/stats/RegenStatInfo.h"
#include "game/data/battle/stats/SpeedStatInfo.h"
#include "game/data/battle/stats/StunStatInfo.h"
#include "platform/log/LogCapture.h"
#include "tests/support/BattleHarness.h"

namespace Tarnwell::Game::Battle::Tests {

using namespace TestSupport::BattleUnits;
using namespace Components;
using Managers::Battle::BattleResult;
using Managers::Battle::StatInfoList;
using Managers::Battle::UnitInfo;
using TestSupport::HeadlessBattle;

template <class Stat, class... Args>
std::shared_ptr<Managers::Battle::StatInfo> S(Args... args) {
    return std::make_shared<Stat>(args...);
}

inline std::shared_ptr<Data::Battle::AdditionalStatsConfig> EffectsConfig() {
    auto config = std::make_shared<Data::Battle::AdditionalStatsConfig>();
    auto crit = std::make_shared<Data::Battle::CritData>();
    crit->Value = 1.5f;
    auto combo = std::make_shared<Data::Battle::ComboData>();
    combo->ReductionMultiplier = 0.5f;
    auto poison = std::make_shared<Data::Battle::PoisonData>();
    poison->Count = 3;
    poison->DamagePercentValue = 0.1f;
    config->AdditionalStatsData = {crit, combo, poison};
    return config;
}

// Rolls come from the list in order, the last one repeated; attack picks take the first attack.
class ListedRolls final : public ZazeZode::Common::IRandomGenerator {
public:
    explicit ListedRolls(std::vector<double> rolls) : rolls_(std::move(rolls)) {}

    double NextDouble() override {
        const double roll = rolls_.at(next_);
        if (next_ + 1 < rolls_.size()) ++next_;
        return roll;
    }
    std::int32_t Next(std::int32_t minimum, std::int32_t /*maximum*/) override { return minimum; }
    std::int32_t Next() override { return 0; }

private:
    std::vector<double> rolls_;
    std::size_t next_ = 0;
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRandom_ = ZazeZode::Common::RandomUtils::SetRandom(
            std::make_shared<ZazeZode::Common::RandomGenerator>(11));
        units_->delayBeforeActions = 0.5f;
        battle = std::make_unique<HeadlessBattle>(units_, EffectsConfig());
    }
    void TearDown() override {
        battle.reset();
        ZazeZode::Common::RandomUtils::SetRandom(previousRandom_);
    }

    // Every roll from here on: 0 makes each chance above 0 succeed, 0.99 each below it fail.
    void Rolls(std::vector<double> rolls) {
        ZazeZode::Common::RandomUtils::SetRandom(std::make_shared<ListedRolls>(std::move(rolls)));
    }

    void Start(UnitInfo ally, UnitInfo enemy) {
        std::vector<UnitInfo> units;
        units.push_back(std::move(ally));
        units.push_back(std::move(enemy));
        ASSERT_TRUE(battle->Start(std::move(units)));
    }
    // Steps until done() holds after a step; false when maxSteps passed first.
    bool StepUntil(const std::function<bool()>& done, int maxSteps = 2000) {
        for (int i = 0; i < maxSteps; ++i) {
            battle->Step();
            if (done()) return true;
        }
        return false;
    }
    // Steps until `turns` more turns have started; who took each, in order ("ally", "enemy").
    std::vector<std::string> TurnOrder(int turns, int maxSteps = 2000) {
        std::vector<std::string> order;
        auto active = [](Platform::Entity unit) {
            return unit.Has<ActiveTag>() || unit.Has<StartTurn>();
        };
        bool allyActive = active(battle->Ally());
        bool enemyActive = active(battle->Enemy());
        auto note = [&](Platform::Entity unit, bool& was, const char* name) {
            const bool now = active(unit);
            if (now && !was) order.emplace_back(name);
            was = now;
        };
        for (int i = 0; i < maxSteps && static_cast<int>(order.size()) < turns; ++i) {
            battle->Step();
            note(battle->Ally(), allyActive, "ally");
            note(battle->Enemy(), enemyActive, "enemy");
        }
        return order;
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(battle->journal.begin(), battle->journal.end(), line));
    }
    std::vector<std::string> Played(Platform::Entity unit) {
        TestSupport::FakeUnitView* view = battle->Spawn().ViewOf(unit);
        return view != nullptr ? view->played : std::vector<std::string>{};
    }

    std::shared_ptr<Data::Battle::UnitsConfig> units_ =
        std::make_shared<Data::Battle::UnitsConfig>();
    std::unique_ptr<HeadlessBattle> battle;
    Platform::LogCapture log_;

private:
    std::shared_ptr<ZazeZode::Common::IRandomGenerator> previousRandom_;
};

}  // namespace Tarnwell::Game::Battle::Tests
