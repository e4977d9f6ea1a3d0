/*
 * Adds elapsed seconds to a saved count and runs the daily reset when the count reaches a day.
 * Init must come before PostInit, which uses the chronometer found there. Frame time and offline
 * time both enter through Tick, so one threshold check serves both.
 */
#include "game/economy/daytimer/DayTimerManager.h"

#include <cmath>
#include <exception>

#include "core/contracts/RuntimeClassName.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;

namespace {

const std::string kTag = Platform::LogTag("DayTimerManager");

}  // namespace

DayTimerManager::DayTimerManager(Platform::IObjectResolver& resolver)
    : resolver_(resolver), state_(resolver.Resolve<DayTimerState>()) {}

Platform::Task<AsyncResult<>> DayTimerManager::Init() {
    chronometerManager_ = resolver_.Resolve<ZazeZode::Core::IChronometerManager>();
    dayUpdatables_ = resolver_.ResolveAll<IDayUpdatable>();
    tickSubscription_ =
        chronometerManager_->OnUnscaledTick().Subscribe([this](float delta) { Tick(delta); });
    co_return AsyncResult<>();
}

Platform::Task<AsyncResult<>> DayTimerManager::PostInit() {
    // A new player's offline time is the whole server time, not an absence.
    if (!chronometerManager_->IsFirstLaunch()) {
        Tick(static_cast<float>(chronometerManager_->OfflineTime().Value()));
    }
    co_return AsyncResult<>();
}

void DayTimerManager::Tick(float delta) {
    state_->SetTimer(state_->UpdateTimer() + delta);
    if (std::abs(state_->UpdateTimer()) >= SecondsInDay) UpdateDay();
}

void DayTimerManager::UpdateDay() {
    // Keeps the remainder, not zero: 200000 seconds leave 27200 and give one reset. It is stored
    // before the managers run, so a DayUpdate that reads the timer sees the new day's count.
    state_->SetTimer(std::fmod(std::abs(state_->UpdateTimer()), SecondsInDay));
    for (const std::shared_ptr<IDayUpdatable>& manager : dayUpdatables_) {
        try {
            manager->DayUpdate();
        } catch (const std::exception& error) {
            Platform::Log::Error(kTag + "DayUpdate of " +
                                 ZazeZode::Core::RuntimeClassNameOf(*manager) +
                                 " failed: " + error.what());
        } catch (...) {
            Platform::Log::Error(kTag + "DayUpdate of " +
                                 ZazeZode::Core::RuntimeClassNameOf(*manager) + " failed");
        }
    }
}

}  // namespace Tarnwell::Game::Economy
