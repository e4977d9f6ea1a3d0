#include "tutorial/engine/BaseTutorialTaskData.h"

#include "common/device/GuidUtils.h"

namespace ZazeZode::Modules::Tutorial {

namespace {

// The 36-character form the design data stores: groups 8-4-4-4-12 joined by hyphens.
std::string NewStepId() {
    const std::string digits = Common::GuidUtils::Generate();
    return digits.substr(0, 8) + '-' + digits.substr(8, 4) + '-' + digits.substr(12, 4) + '-' +
           digits.substr(16, 4) + '-' + digits.substr(20, 12);
}

}  // namespace

BaseTutorialTaskData::BaseTutorialTaskData() : Id(NewStepId()) {}

}  // namespace ZazeZode::Modules::Tutorial
