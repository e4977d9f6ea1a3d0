#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/device/NativeUtils.h"
#include "common/extensions/EnumEntry.h"
#include "core/chronometer/ChronometerManager.h"
#include "core/chronometer/ChronometerState.h"
#include "core/contracts/save/ISaveManager.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"

namespace ZazeZode::Modules::Chronometer::Debug {

// Moves game time forward: at once, as one frame of the whole duration with one second's
// event, the session, total and offline times growing by it; or (FastForwardTime without
// immediate, which no cell offers) as time away counted by the next start, saved and quit.
class ChronometerPage final : public Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/CHRONOMETER";

    // Seconds in one unit; a month and a year are the mean Gregorian ones.
    enum class TimeMultiplier : std::int32_t {
        Second = 1,
        Minute = 60,
        Hour = 3600,
        Day = 86400,
        Week = 604800,
        Month = 2629746,
        Year = 31556952,
    };
    static constexpr std::array<Common::EnumEntry<TimeMultiplier>, 7> Multipliers = {{
        {TimeMultiplier::Second, "Second"},
        {TimeMultiplier::Minute, "Minute"},
        {TimeMultiplier::Hour, "Hour"},
        {TimeMultiplier::Day, "Day"},
        {TimeMultiplier::Week, "Week"},
        {TimeMultiplier::Month, "Month"},
        {TimeMultiplier::Year, "Year"},
    }};

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    // The duration times the unit, in 64 bits.
    std::int64_t DurationSeconds() const;
    void FastForwardTime(bool immediate);
    void SetImmediateTime(std::int64_t seconds);
    void SetOfflineTime(std::int64_t seconds);

private:
    std::shared_ptr<Core::ChronometerManager> chronometer_;
    std::shared_ptr<Core::ISaveManager> saveManager_;
    std::shared_ptr<Core::ChronometerState> state_;
    std::shared_ptr<Common::NativeUtils> native_;
    std::int32_t duration_ = 0;
    TimeMultiplier multiplier_ = TimeMultiplier::Minute;
};

}  // namespace ZazeZode::Modules::Chronometer::Debug
