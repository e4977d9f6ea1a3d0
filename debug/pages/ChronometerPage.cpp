#include "debug/pages/ChronometerPage.h"

#include "debug/sheet/DebugText.h"
#include "platform/types/SaturatingMath.h"

namespace ZazeZode::Modules::Chronometer::Debug {

using ZazeZode::Modules::Debug::DebugText;

namespace {

std::int64_t Plain(const Common::PLong& value) {
    return static_cast<std::int64_t>(value);
}

}  // namespace

void ChronometerPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    chronometer_ = std::dynamic_pointer_cast<Core::ChronometerManager>(
        resolver.Resolve<Core::IChronometerManager>());
    saveManager_ = resolver.Resolve<Core::ISaveManager>();
    state_ = resolver.Resolve<Core::ChronometerState>();
    native_ = resolver.ResolveOptional<Common::NativeUtils>();
}

Platform::Task<> ChronometerPage::Initialize() {
    AddNumberField(DebugText("Debug/DURATION"), duration_, DebugText("Debug/MINUTES"));
    AddEnumField<TimeMultiplier>(Multipliers, multiplier_, DebugText("Debug/UNIT"));
    AddActionButton(DebugText("Debug/RUN_TIME"), [this] { SetImmediateTime(DurationSeconds()); });
    co_return;
}

std::int64_t ChronometerPage::DurationSeconds() const {
    return Platform::SaturatingMultiply<std::int64_t>(duration_,
                                                      static_cast<std::int64_t>(multiplier_));
}

void ChronometerPage::FastForwardTime(bool immediate) {
    if (immediate) {
        SetImmediateTime(DurationSeconds());
    } else {
        SetOfflineTime(DurationSeconds());
    }
}

void ChronometerPage::SetImmediateTime(std::int64_t seconds) {
    if (!chronometer_) return;
    chronometer_->DeliverFrame(static_cast<float>(seconds));
    chronometer_->SetSessionTime(
        Platform::SaturatingAdd(Plain(chronometer_->SessionTime()), seconds));
    chronometer_->SetTotalTime(Platform::SaturatingAdd(Plain(chronometer_->TotalTime()), seconds));
    chronometer_->SetOfflineTime(
        Platform::SaturatingAdd(Plain(chronometer_->OfflineTime()), seconds));
}

void ChronometerPage::SetOfflineTime(std::int64_t seconds) {
    if (chronometer_) chronometer_->AddOfflineShift(seconds);
    state_->SetChanged(true);
    saveManager_->Save();
    if (native_) native_->QuitApplication();
}

}  // namespace ZazeZode::Modules::Chronometer::Debug
