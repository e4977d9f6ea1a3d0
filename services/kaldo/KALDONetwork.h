#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/net/NetworkJsonRequest.h"
#include "common/net/NetworkRequest.h"
#include "common/net/TryStartWithResult.h"
#include "common/utils/AsyncResult.h"
#include "common/utils/ErrorCodes.h"
#include "core/contracts/device/IDeviceManager.h"
#include "core/contracts/kaldo/IKALDOConnectionConfig.h"
#include "core/contracts/kaldo/VersionCheckResult.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "services/kaldo/KALDOState.h"

namespace ZazeZode::Modules::KALDO {

// The player backend's two start-up requests: POST forms answered by the backends' JSON
// envelope. Every value is sent as text.
class KALDONetwork {
    BUNKER_TYPE("ZazeZode.Modules.KALDO", KALDONetwork, "ZazeZode.Modules.KALDO")

public:
    using Result = Common::Utils::AsyncResult<>;

    // From the container: the IKALDOConnectionConfig, KALDOState and the IDeviceManager.
    explicit KALDONetwork(Platform::IObjectResolver& resolver);
    KALDONetwork(std::shared_ptr<const Core::IKALDOConnectionConfig> config,
                 std::shared_ptr<KALDOState> state, std::shared_ptr<Core::IDeviceManager> device);

    Platform::Task<Common::Utils::AsyncResult<Core::VersionCheckResult>> RequestVersionCheck();
    Platform::Task<Result> SendAdditionalAppInfo();

    // The fields every request to the backend ends with, and its session header.
    static void AddCommonFields(Common::Utils::NetworkRequest& request,
                                const Core::IKALDOConnectionConfig& config,
                                const Core::IDeviceManager& device);
    // ApiUrl + "/" + command.
    static std::string CommandUrl(const Core::IKALDOConnectionConfig& config,
                                  std::string_view command);
    // Sends the request; a backend that is not configured, or a transfer that cannot start,
    // fails with ErrorCodes::InternetProblem instead.
    template <class T>
    static Platform::Task<Common::Utils::AsyncResult<T>> Send(
        const Core::IKALDOConnectionConfig& config, Common::Utils::NetworkJsonRequest<T>& request) {
        using Answer = Common::Utils::AsyncResult<T>;
        if (config.ApiUrl().empty()) {
            co_return Answer::Failure(Common::ErrorCodes::InternetProblem,
                                      "No player backend is configured");
        }
        Platform::Task<Answer> sent = Common::Utils::TryStartWithResult(request);
        co_return co_await std::move(sent);
    }

private:
    std::shared_ptr<const Core::IKALDOConnectionConfig> config_;
    std::shared_ptr<KALDOState> state_;
    std::shared_ptr<Core::IDeviceManager> device_;
};

}  // namespace ZazeZode::Modules::KALDO
