#pragma once

namespace Platform::Localization {

// How often spreadsheet-synced sources may be refreshed.
enum class UpdateFrequency {
    Always = 0,
    Never = 1,
    Daily = 2,
    Weekly = 3,
    Monthly = 4,
    OnlyOnce = 5,
    EveryOtherDay = 6
};

}  // namespace Platform::Localization
