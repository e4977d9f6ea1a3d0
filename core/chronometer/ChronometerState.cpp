#include "core/chronometer/ChronometerState.h"

namespace ZazeZode::Core {

void ChronometerState::SetPlayingTime(Common::PLong value) {
    PlayingTime = value;
    SetChanged(true);
}

void ChronometerState::SetFirstLaunchTime(Common::PLong value) {
    FirstLaunchTime = value;
    SetChanged(true);
}

void ChronometerState::SetLastValidationTime(Common::PLong value) {
    LastValidationTime = value;
    IsHasConnection = true;
    SetChanged(true);
}

void ChronometerState::SetLastSessionTime(Common::PLong value) {
    LastSessionTime = value;
    SetChanged(true);
}

void ChronometerState::SetLastSystemTime(Common::PLong value) {
    LastSystemTime = value;
    SetChanged(true);
}

void ChronometerState::SetOfflineTime(Common::PLong value) {
    OfflineTime = value;
    SetChanged(true);
}

void ChronometerState::SetSessionCount(Common::PLong value) {
    SessionCount = value;
    SetChanged(true);
}

void ChronometerState::VisitFields(Platform::JsonFields& fields) {
    fields("PlayingTime", PlayingTime)("FirstLaunchTime", FirstLaunchTime)(
        "LastValidationTime", LastValidationTime)("LastSessionTime", LastSessionTime)(
        "LastSystemTime", LastSystemTime)("OfflineTime", OfflineTime)("SessionCount", SessionCount)(
        "IsHasConnection", IsHasConnection);
}

}  // namespace ZazeZode::Core
