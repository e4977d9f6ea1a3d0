#pragma once

#include "common/masked/PLong.h"
#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// The chronometer's saved clock values, in whole seconds. Each mutator marks the state
// changed; the plain fields are for the JSON reader and writer.
class ChronometerState : public BaseSavable {
    BUNKER_TYPE("ZazeZode.Core", ChronometerState, "ZazeZode.Core")

public:
    std::string SaveKey() const override { return "ChronometerState"; }

    // Sum of the lengths of all finished sessions.
    Common::PLong PlayingTime;
    // Validated server time of the first launch.
    Common::PLong FirstLaunchTime;
    // Validated server time reached at the last fold of a session.
    Common::PLong LastValidationTime;
    Common::PLong LastSessionTime;
    // Device clock at the end of the last run: where unvalidated offline time starts.
    Common::PLong LastSystemTime;
    // Offline time gathered while no valid server time was available.
    Common::PLong OfflineTime;
    Common::PLong SessionCount{1};
    // A valid server time has been stored at least once.
    bool IsHasConnection = false;

    void SetPlayingTime(Common::PLong value);
    void SetFirstLaunchTime(Common::PLong value);
    // Also records that a valid server time was seen.
    void SetLastValidationTime(Common::PLong value);
    void SetLastSessionTime(Common::PLong value);
    void SetLastSystemTime(Common::PLong value);
    void SetOfflineTime(Common::PLong value);
    void SetSessionCount(Common::PLong value);

    void VisitFields(Platform::JsonFields& fields) override;
};

}  // namespace ZazeZode::Core
