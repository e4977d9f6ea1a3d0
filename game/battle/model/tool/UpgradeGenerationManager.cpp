/*
 * Runs an upgrade timer held in saved state and raises the tool level when it is full. Init
 * subscribes to frame ticks and PostInit feeds in the offline time; both lead to Tick, which alone
 * completes an upgrade. The skips only add elapsed time.
 */
#include "game/battle/model/tool/UpgradeGenerationManager.h"

namespace Tarnwell::Game::Managers::Battle {

using Data::Equipments::RarityChanceConfig;
using Data::Equipments::RarityChanceLevelData;
using ZazeZode::Common::Utils::AsyncResult;

UpgradeGenerationManager::UpgradeGenerationManager(Platform::IObjectResolver& resolver)
    : tool_(resolver.Resolve<GenerationToolManager>()),
      state_(resolver.Resolve<UpgradeGenerationState>()),
      config_(resolver.Resolve<RarityChanceConfig>()),
      chronometer_(resolver.ResolveLazy<ZazeZode::Core::IChronometerManager>()) {}

Platform::Task<AsyncResult<>> UpgradeGenerationManager::Init() {
    ticks_ = chronometer_->OnUnscaledTick().Subscribe([this](float seconds) { Tick(seconds); });
    co_return AsyncResult<>();
}

Platform::Task<AsyncResult<>> UpgradeGenerationManager::PostInit() {
    // One call completes at most one upgrade, however long the absence; with none running it
    // changes nothing.
    Tick(static_cast<float>(chronometer_->OfflineTime().Value()));
    co_return AsyncResult<>();
}

const RarityChanceLevelData* UpgradeGenerationManager::CurrentRow() const {
    return config_->GetLevel(tool_->LevelIndex());
}

std::int32_t UpgradeGenerationManager::UpgradePrice() const {
    const RarityChanceLevelData* row = CurrentRow();
    return row ? row->Price : 0;
}

float UpgradeGenerationManager::UpgradeFullTime() const {
    const RarityChanceLevelData* row = CurrentRow();
    return row ? row->UpgradeTimer : 0.0f;
}

void UpgradeGenerationManager::StartUpgrade() {
    state_->SetUpgradeProcess(true);
    state_->SetTime(0.0f);
    // The setters of this state do not mark it changed, so each group of writes ends with this
    // call.
    state_->SetChanged(true);
    onUpgradeStarted_.OnNext();
}

void UpgradeGenerationManager::AdsSkipTime() {
    if (!state_->UpgradeInProcess()) return;
    state_->SetTime(state_->UpgradeTimer() + config_->AdsSkipTime);
    state_->SetAdsCount(state_->AdsCount() + 1);
    state_->SetChanged(true);
}

void UpgradeGenerationManager::SkipTime() {
    if (!state_->UpgradeInProcess()) return;
    state_->SetTime(state_->UpgradeTimer() + config_->CurrencySkipTime);
    state_->SetChanged(true);
}

void UpgradeGenerationManager::Tick(float seconds) {
    if (!state_->UpgradeInProcess()) return;
    state_->SetTime(state_->UpgradeTimer() + seconds);
    state_->SetChanged(true);
    // With a duration of 3600, a timer at 3590 and a tick of 20 give 3610, which completes.
    // Without rows the duration is 0, so a fresh upgrade ends at its first tick.
    if (UpgradeFullTime() <= state_->UpgradeTimer()) {
        // A surplus is dropped: the next upgrade starts from 0 anyway.
        state_->SetUpgradeProcess(false);
        state_->SetTime(0.0f);
        state_->SetChanged(true);
        // Comes after the reset, so a listener to the level change finds no upgrade running.
        tool_->UpgradeLevel();
    }
}

void UpgradeGenerationManager::DayUpdate() {
    state_->SetAdsCount(0);
    state_->SetChanged(true);
}

}  // namespace Tarnwell::Game::Managers::Battle
