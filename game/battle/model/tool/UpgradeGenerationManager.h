#pragma once

#include <cstdint>
#include <memory>

#include "core/contracts/app/IManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "game/battle/model/tool/GenerationToolManager.h"
#include "game/battle/model/tool/UpgradeGenerationState.h"
#include "game/data/battle/equipments/RarityChanceConfig.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The timed upgrade of the generation tool. It runs on unscaled frame time and on the time
// the game was closed (added once, at start-up), so the game's time scale does not speed it
// up; ad skips and paid skips add time to it, and the tick after the time reaches the level's
// duration raises the tool one level. The ad skips used count for the day.
class UpgradeGenerationManager final : public ZazeZode::Core::IManager,
                                       public Tarnwell::Game::Economy::IDayUpdatable {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", UpgradeGenerationManager, "Tarnwell.Runtime")

public:
    explicit UpgradeGenerationManager(Platform::IObjectResolver& resolver);

    // Ticks on every unscaled frame from here on.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;
    // Applies the time the game was closed, in one tick.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> PostInit() override;

    // The price (hard currency) and duration of the upgrade to the next tool level: the row of
    // the current level, the last row past the end; 0 without rows.
    std::int32_t UpgradePrice() const;
    float UpgradeFullTime() const;

    bool UpgradeInProcess() const { return state_->UpgradeInProcess(); }
    std::int32_t AdsCount() const { return state_->AdsCount(); }
    float UpgradeTimer() const { return state_->UpgradeTimer(); }

    // Starts the next level's upgrade with its timer at 0. It neither pays nor checks the
    // level: the caller has.
    void StartUpgrade();
    // While an upgrade runs: adds the ad skip's time and counts the ad. The caller keeps the
    // daily limit.
    void AdsSkipTime();
    // While an upgrade runs: adds the paid skip's time. The caller has paid.
    void SkipTime();
    void Tick(float seconds);
    void DayUpdate() override;

    Platform::Observable<void> OnUpgradeStarted() const { return onUpgradeStarted_; }

private:
    const Data::Equipments::RarityChanceLevelData* CurrentRow() const;

    std::shared_ptr<GenerationToolManager> tool_;
    std::shared_ptr<UpgradeGenerationState> state_;
    std::shared_ptr<const Data::Equipments::RarityChanceConfig> config_;
    Platform::Lazy<ZazeZode::Core::IChronometerManager> chronometer_;
    Platform::Disposable ticks_;
    Platform::Subject<void> onUpgradeStarted_;
};

}  // namespace Tarnwell::Game::Managers::Battle
