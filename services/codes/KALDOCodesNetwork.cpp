#include "services/codes/KALDOCodesNetwork.h"

#include <cassert>
#include <utility>

#include "common/net/CommandKeys.h"
#include "common/net/NetworkKeys.h"
#include "common/net/NetworkPostRequest.h"
#include "services/kaldo/KALDONetwork.h"

namespace ZazeZode::Modules::KALDOCodes {

using Common::Utils::NetworkKeys;

KALDOCodesNetwork::KALDOCodesNetwork(Platform::IObjectResolver& resolver)
    : KALDOCodesNetwork(resolver.Resolve<Core::IKALDOConnectionConfig>(),
                        resolver.Resolve<Core::IDeviceManager>()) {}

KALDOCodesNetwork::KALDOCodesNetwork(std::shared_ptr<const Core::IKALDOConnectionConfig> config,
                                     std::shared_ptr<Core::IDeviceManager> device)
    : config_(std::move(config)), device_(std::move(device)) {
    assert(config_ && device_ && "KALDOCodesNetwork needs its config and device");
}

Platform::Task<Common::Utils::AsyncResult<RedeemCodeAnswer>> KALDOCodesNetwork::RequestRedeemCode(
    std::string code) {
    Common::Utils::NetworkPostRequest<RedeemCodeAnswer> request(
        KALDO::KALDONetwork::CommandUrl(*config_, Common::Utils::CommandKeys::RedeemCode),
        config_->Timeout());
    request.AddValue(NetworkKeys::ApiKey, config_->ApiKey());
    request.AddValue(NetworkKeys::AppId, device_->AppId());
    request.AddValue(NetworkKeys::DeviceId, device_->DeviceId());
    request.AddValue(NetworkKeys::BonusCode, code);
    KALDO::KALDONetwork::AddCommonFields(request, *config_, *device_);
    Platform::Task<Common::Utils::AsyncResult<RedeemCodeAnswer>> sent =
        KALDO::KALDONetwork::Send(*config_, request);
    co_return co_await std::move(sent);
}

}  // namespace ZazeZode::Modules::KALDOCodes
