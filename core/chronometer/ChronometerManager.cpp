#include "core/chronometer/ChronometerManager.h"

#include <algorithm>
#include <utility>

#include "common/format/DateUtils.h"
#include "core/chronometer/MainLoopEngineTime.h"
#include "platform/log/Log.h"
#include "platform/types/SaturatingCast.h"
#include "platform/types/SaturatingMath.h"

namespace ZazeZode::Core {

namespace {

const std::string Tag = Platform::LogTag("ChronometerManager");

std::int64_t Plain(const Common::PLong& value) {
    return static_cast<std::int64_t>(value);
}

}  // namespace

ChronometerManager::ChronometerManager(std::shared_ptr<const ChronometerModuleConfig> config,
                                       std::shared_ptr<ChronometerState> state,
                                       std::shared_ptr<IServerTimeManager> serverTime,
                                       std::shared_ptr<ISaveManager> saveManager,
                                       SystemClock systemTime,
                                       std::shared_ptr<const IEngineTime> engineTime)
    : config_(std::move(config)),
      state_(std::move(state)),
      serverTime_(std::move(serverTime)),
      saveManager_(std::move(saveManager)),
      systemTime_(std::move(systemTime)),
      engineTime_(engineTime ? std::move(engineTime)
                             : std::make_shared<const MainLoopEngineTime>()) {}

bool ChronometerManager::IsServerTimeValid() const {
    return serverTime_ && serverTime_->IsValid();
}

bool ChronometerManager::IsFirstLaunch() const {
    return (saveManager_ && saveManager_->IsFirstLaunch()) || !state_->IsHasConnection;
}

Platform::Task<ChronometerManager::Result> ChronometerManager::Init() {
    const bool valid = IsServerTimeValid();
    const bool firstLaunch = IsFirstLaunch();
    if (!valid && (firstLaunch || !config_->WorkWithoutInternet)) co_return internetProblem_;

    const Common::PLong now = systemTime_();
    if (firstLaunch) state_->SetFirstLaunchTime(serverTime_->ValidationTime());
    if (valid) {
        const Common::PLong validation = serverTime_->ValidationTime();
        offlineTime_ = validation - state_->LastValidationTime;
        // A server time behind the last session's end (a clock standing still, or set back)
        // is no absence: every timed manager would run backwards by it.
        if (Plain(offlineTime_) < 0) offlineTime_ = 0;
        totalTime_ = validation - state_->FirstLaunchTime;
        state_->SetLastValidationTime(validation);
        state_->SetOfflineTime(0);
    } else {
        Common::PLong away = now - state_->LastSystemTime;
        // The device restarted since: its clock began again.
        if (Plain(away) < 0) away = now;
        offlineTime_ = away;
        state_->SetOfflineTime(state_->OfflineTime + away);
        totalTime_ = (state_->LastValidationTime - state_->FirstLaunchTime) + state_->OfflineTime;
    }
    pendingOfflineTime_ = 0;
    state_->SetLastSystemTime(now);
    state_->SetSessionCount(state_->SessionCount + 1);
    Platform::Log::Info(Tag + "Start: session " + std::to_string(Plain(state_->SessionCount)) +
                        ", total time " + std::to_string(Plain(totalTime_)) + ", offline time " +
                        std::to_string(Plain(offlineTime_)) + ", playing time " +
                        std::to_string(Plain(state_->PlayingTime)));
    co_return Result();
}

Common::PLong ChronometerManager::ActualTime() const {
    return state_->LastValidationTime + sessionTime_;
}

Common::DateTime ChronometerManager::ActualDate() const {
    return Common::DateUtils::FromUnixTimestamp(Plain(ActualTime()));
}

Common::PLong ChronometerManager::PlayingTime() const {
    return state_->PlayingTime + sessionTime_;
}

Platform::Observable<void> ChronometerManager::OnSecondPassed() const {
    return onSecondPassed_.AsObservable();
}

Platform::Observable<float> ChronometerManager::OnTick() const {
    return deltaTime_.AsObservable();
}

Platform::Observable<float> ChronometerManager::OnFixedTick() const {
    return fixedDeltaTime_.AsObservable();
}

Platform::Observable<float> ChronometerManager::OnUnscaledTick() const {
    return unscaledDeltaTime_.AsObservable();
}

Platform::Observable<float> ChronometerManager::OnChangeTimeScale() const {
    return timeScale_.AsObservable();
}

void ChronometerManager::SetTimeScale(float timeScale) {
    timeScale_.SetValue(timeScale);
}

void ChronometerManager::Tick() {
    const float dt = engineTime_->DeltaTime();
    const float udt = engineTime_->UnscaledDeltaTime();
    accumulateTime_ += udt;
    if (accumulateTime_ > 1.0f) {
        const auto seconds = Platform::SaturatingCast<std::int64_t>(accumulateTime_);
        sessionTime_ = sessionTime_ + seconds;
        totalTime_ = totalTime_ + seconds;
        accumulateTime_ = 0.0f;
        onSecondPassed_.OnNext();
    }
    deltaTime_.SetValueAndForceNotify(dt * timeScale_.Value());
    unscaledDeltaTime_.SetValueAndForceNotify(udt);
}

void ChronometerManager::FixedTick() {
    fixedDeltaTime_.SetValueAndForceNotify(engineTime_->FixedDeltaTime() * timeScale_.Value());
}

void ChronometerManager::OnPause(bool paused) {
    const Common::PLong now = systemTime_();
    if (paused) {
        pauseTime_ = now;
        isPaused_ = true;
        // The app may be ended while paused; the next start counts its absence from here.
        state_->SetLastSystemTime(now);
        return;
    }
    if (!isPaused_) return;
    const Common::PLong away = now - pauseTime_;
    offlineTime_ = Plain(away) < 0 ? Common::PLong(0) : away;
    if (!IsServerTimeValid() && !config_->WorkWithoutInternet) return;
    if (static_cast<float>(Plain(offlineTime_)) > config_->SessionOfflineTime) {
        state_->SetSessionCount(state_->SessionCount + 1);
    }
    pendingOfflineTime_ = offlineTime_;
    ResetSessionTime();
    isPaused_ = false;
}

void ChronometerManager::OnQuit() {
    ResetSessionTime();
    Platform::Log::Info(Tag + "Quit: session " + std::to_string(Plain(state_->SessionCount)) +
                        ", total time " + std::to_string(Plain(totalTime_)) + ", playing time " +
                        std::to_string(Plain(state_->PlayingTime)));
}

void ChronometerManager::ResetSessionTime() {
    if (IsServerTimeValid()) {
        // Forward only: by the session and the pause just ended, and never behind a newer
        // validation.
        const Common::PLong advanced =
            state_->LastValidationTime + pendingOfflineTime_ + sessionTime_;
        state_->SetLastValidationTime(
            std::max(Plain(advanced), Plain(serverTime_->ValidationTime())));
        state_->SetOfflineTime(0);
    } else {
        state_->SetOfflineTime(state_->OfflineTime + pendingOfflineTime_);
    }
    pendingOfflineTime_ = 0;
    state_->SetPlayingTime(state_->PlayingTime + sessionTime_);
    state_->SetLastSessionTime(sessionTime_);
    state_->SetLastSystemTime(systemTime_());
    sessionTime_ = 0;
    if (offlineShift_ != 0) {
        // Both clocks the next start measures its absence on.
        if (IsServerTimeValid()) {
            state_->SetLastValidationTime(
                Platform::SaturatingSubtract(Plain(state_->LastValidationTime), offlineShift_));
        }
        state_->SetLastSystemTime(
            Platform::SaturatingSubtract(Plain(state_->LastSystemTime), offlineShift_));
        offlineShift_ = 0;
    }
}

void ChronometerManager::DeliverFrame(float seconds) {
    deltaTime_.SetValueAndForceNotify(seconds);
    unscaledDeltaTime_.SetValueAndForceNotify(seconds);
    fixedDeltaTime_.SetValueAndForceNotify(seconds);
    onSecondPassed_.OnNext();
}

void ChronometerManager::AddOfflineShift(std::int64_t seconds) {
    if (seconds <= 0) return;  // an absence is never negative
    offlineShift_ = Platform::SaturatingAdd(offlineShift_, seconds);
}

}  // namespace ZazeZode::Core
