/*
 * Builds and sends the module's two requests: the version check and the app report. Each makes a
 * POST for its command's address, adds its own values, then the common ones, and awaits Send.
 * Values come from three sources: the config, the device and the shared KALDOState, which is read
 * at the moment of the call. Results go back to the caller, with no logging or retry here.
 */
#include "services/kaldo/KALDONetwork.h"

#include <cassert>
#include <utility>

#include "common/net/CommandKeys.h"
#include "common/net/NetworkKeys.h"
#include "common/net/NetworkPostRequest.h"

namespace ZazeZode::Modules::KALDO {

namespace {

using Common::Utils::CommandKeys;
using Common::Utils::NetworkKeys;

// Gives both flags of the version check the same wire spelling.
std::string Flag(bool value) {
    return std::string(value ? NetworkKeys::True : NetworkKeys::False);
}

}  // namespace

KALDONetwork::KALDONetwork(Platform::IObjectResolver& resolver)
    : KALDONetwork(resolver.Resolve<Core::IKALDOConnectionConfig>(), resolver.Resolve<KALDOState>(),
                   resolver.Resolve<Core::IDeviceManager>()) {}

KALDONetwork::KALDONetwork(std::shared_ptr<const Core::IKALDOConnectionConfig> config,
                           std::shared_ptr<KALDOState> state,
                           std::shared_ptr<Core::IDeviceManager> device)
    : config_(std::move(config)), state_(std::move(state)), device_(std::move(device)) {
    assert(config_ && state_ && device_ && "KALDONetwork needs its config, state and device");
}

// Works only on its arguments, so the request, config and device can come from any caller.
void KALDONetwork::AddCommonFields(Common::Utils::NetworkRequest& request,
                                   const Core::IKALDOConnectionConfig& config,
                                   const Core::IDeviceManager& device) {
    request.AddValue(NetworkKeys::KALDOVersion, config.Version());
    request.AddValue(NetworkKeys::OS, device.DeviceOS());
    request.AddValue(NetworkKeys::Rev, device.AppVersion());
    // The session id goes out twice, as a request value and as a header.
    request.AddValue(NetworkKeys::SessionId, device.SessionId());
    request.AddHeader(std::string(NetworkKeys::XSessionId), device.SessionId());
}

// Adds exactly one slash, so it relies on an address without a trailing one: "host/kaldo" and
// "check" give "host/kaldo/check".
std::string KALDONetwork::CommandUrl(const Core::IKALDOConnectionConfig& config,
                                     std::string_view command) {
    return config.ApiUrl() + "/" + std::string(command);
}

Platform::Task<Common::Utils::AsyncResult<Core::VersionCheckResult>>
KALDONetwork::RequestVersionCheck() {
    Common::Utils::NetworkPostRequest<Core::VersionCheckResult> request(
        CommandUrl(*config_, CommandKeys::VersionCheck), config_->Timeout());
    // The stored numbers as they stand now; a call made before the state is restored would send
    // the defaults.
    request.AddValue(NetworkKeys::FilesVersion, std::to_string(state_->Version()));
    request.AddValue(NetworkKeys::FilesGroup, std::to_string(state_->Group()));
    request.AddValue(NetworkKeys::IsFirstLaunch, Flag(state_->IsFirstLaunch()));
    request.AddValue(NetworkKeys::ForceFile, Flag(config_->ForceFilesCheck()));
    request.AddValue(NetworkKeys::KALDOModules, "f");
    request.AddValue(NetworkKeys::ApiKey, config_->ApiKey());
    request.AddValue(NetworkKeys::AppId, device_->AppId());
    request.AddValue(NetworkKeys::DeviceId, device_->DeviceId());
    request.AddValue(NetworkKeys::DeviceModel, device_->DeviceModel());
    // Here the system's name is itself the key: if DeviceOS() gave "android" and the version were
    // "14", the value would be android=14. AddCommonFields also sends that name under
    // NetworkKeys::OS.
    request.AddValue(device_->DeviceOS(), device_->DeviceOSVersion());
    AddCommonFields(request, *config_, *device_);
    // The request is a local of this coroutine, so it lives in the coroutine's frame until the
    // awaited send has finished.
    Platform::Task<Common::Utils::AsyncResult<Core::VersionCheckResult>> sent =
        Send(*config_, request);
    co_return co_await std::move(sent);
}

Platform::Task<KALDONetwork::Result> KALDONetwork::SendAdditionalAppInfo() {
    // The answer is read as the same type as the version check's, though its value is not used.
    Common::Utils::NetworkPostRequest<Core::VersionCheckResult> request(
        CommandUrl(*config_, CommandKeys::AppCheck), config_->Timeout());
    request.AddValue(NetworkKeys::ApiKey, config_->ApiKey());
    request.AddValue(NetworkKeys::AppId, device_->AppId());
    request.AddValue(NetworkKeys::AppName, device_->AppName());
    request.AddValue(NetworkKeys::UrlScheme, config_->UrlScheme());
    AddCommonFields(request, *config_, *device_);
    Platform::Task<Common::Utils::AsyncResult<Core::VersionCheckResult>> sent =
        Send(*config_, request);
    const Common::Utils::AsyncResult<Core::VersionCheckResult> answer = co_await std::move(sent);
    // Drops the answer's value: the caller learns only whether the report succeeded and, if not,
    // the error.
    co_return Result(answer);
}

}  // namespace ZazeZode::Modules::KALDO
