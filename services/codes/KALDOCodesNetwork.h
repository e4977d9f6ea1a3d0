#pragma once

#include <memory>
#include <string>

#include "common/utils/AsyncResult.h"
#include "core/contracts/device/IDeviceManager.h"
#include "core/contracts/kaldo/IKALDOConnectionConfig.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "services/codes/RedeemCodeAnswer.h"

namespace ZazeZode::Modules::KALDOCodes {

// The redeem request: a POST form to the player backend's "code/use".
class KALDOCodesNetwork {
    BUNKER_TYPE("ZazeZode.Modules.KALDOCodes", KALDOCodesNetwork, "ZazeZode.Modules.KALDOCodes")

public:
    explicit KALDOCodesNetwork(Platform::IObjectResolver& resolver);
    KALDOCodesNetwork(std::shared_ptr<const Core::IKALDOConnectionConfig> config,
                      std::shared_ptr<Core::IDeviceManager> device);

    Platform::Task<Common::Utils::AsyncResult<RedeemCodeAnswer>> RequestRedeemCode(
        std::string code);

private:
    std::shared_ptr<const Core::IKALDOConnectionConfig> config_;
    std::shared_ptr<Core::IDeviceManager> device_;
};

}  // namespace ZazeZode::Modules::KALDOCodes
