#include "services/codes/KALDOCodesManager.h"

#include <fmt/format.h>

#include <cassert>
#include <exception>
#include <optional>
#include <utility>

#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::KALDOCodes {

namespace {

using Applied = Common::Utils::AsyncResult<Core::CodeApplyData>;

constexpr std::string_view CodeName = "code";

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

}  // namespace

KALDOCodesManager::KALDOCodesManager(Platform::IObjectResolver& resolver)
    : KALDOCodesManager(
          resolver.ResolveAll<Core::ICodesAdapter>(), resolver.Resolve<KALDOCodesNetwork>(),
          resolver.Resolve<Core::IDeviceManager>(), resolver.Resolve<Core::ICodeValidator>()) {}

KALDOCodesManager::KALDOCodesManager(std::vector<std::shared_ptr<Core::ICodesAdapter>> adapters,
                                     std::shared_ptr<KALDOCodesNetwork> network,
                                     std::shared_ptr<Core::IDeviceManager> device,
                                     std::shared_ptr<const Core::ICodeValidator> validator)
    : adapters_(std::move(adapters)),
      network_(std::move(network)),
      device_(std::move(device)),
      validator_(std::move(validator)) {
    assert(network_ && device_ && validator_ &&
           "KALDOCodesManager needs its network, device and validator");
}

Platform::Task<Applied> KALDOCodesManager::ApplyCode(std::string code) {
    Platform::Task<Common::Utils::AsyncResult<RedeemCodeAnswer>> sent =
        network_->RequestRedeemCode(code);
    const Common::Utils::AsyncResult<RedeemCodeAnswer> answer = co_await std::move(sent);
    if (!answer.Success()) {
        Platform::Log::Info(fmt::format("[KALDOCodesManager] Code apply failed: {0} {1}",
                                        answer.ErrorCodeOrDefault(), answer.ErrorMessage()));
        co_return Applied(answer);
    }
    // An answer without a payload object concerns no adapter.
    const Platform::JsonValue& value = answer.Result().Value;
    const Platform::JsonValue payload = value.is_object() ? value : Platform::JsonValue::object();
    Core::ICodesAdapter::Results results;
    std::optional<std::string> failure;
    for (const std::shared_ptr<Core::ICodesAdapter>& adapter : adapters_) {
        try {
            Platform::Task<Core::ICodesAdapter::Results> applying =
                adapter->ApplyCodeReward(payload);
            Core::ICodesAdapter::Results part = co_await std::move(applying);
            results.insert(results.end(), part.begin(), part.end());
        } catch (const std::exception& error) {
            failure = error.what();
            break;
        }
    }
    if (failure) {
        // The adapters before it have applied their part; the code is not recorded.
        Platform::Log::Error("[KALDOCodesManager] An adapter failed on code " + code + ": " +
                             *failure);
        co_return Applied::Failure(ErrorCode, "An adapter failed: " + *failure);
    }
    Core::CodeApplyData data(std::move(code), std::move(results));
    applied_.push_back(data);
    onCodeApplied_.OnNext(data);
    co_return Applied(std::move(data));
}

std::string KALDOCodesManager::CodeOfQuery(std::string_view query) {
    for (std::string_view piece : Split(query, '&')) {
        const std::vector<std::string_view> parts = Split(piece, '=');
        if (parts.size() == 2 && parts[0] == CodeName) return std::string(parts[1]);
    }
    return {};
}

Platform::Task<Applied> KALDOCodesManager::ApplyPendingQuery() {
    const std::optional<std::string> query = device_->PendingQuery();
    if (!query) co_return Applied::Failure(ErrorCode, "There is no pending query.");
    const std::string code = CodeOfQuery(*query);
    // A code from a link is outside input: it must pass as a typed code would.
    if (code.empty() || validator_->ValidateCodeOrLink(code) != Core::DataValidationType::Code) {
        co_return Applied::Failure(ErrorCode, "There is wrong pending code within query");
    }
    if (!sentPendingCodes_.insert(code).second) {
        co_return Applied::Failure(ErrorCode, "The pending code was sent in this run already");
    }
    Platform::Task<Applied> applying = ApplyCode(code);
    co_return co_await std::move(applying);
}

void KALDOCodesManager::LogPending(const Applied& result) {
    if (result.Success()) {
        Platform::Log::Info("[KALDOCodesManager] Code applied: " + result.Result().Code());
    }
}

Platform::Task<Common::Utils::AsyncResult<>> KALDOCodesManager::PostInit() {
    Platform::Task<Applied> applying = ApplyPendingQuery();
    LogPending(co_await std::move(applying));
    co_return Common::Utils::AsyncResult<>();
}

void KALDOCodesManager::OnPause(bool paused) {
    if (!paused) Platform::Forget(ApplyPendingLater(weak_from_this()));
}

Platform::Task<> KALDOCodesManager::ApplyPendingLater(std::weak_ptr<KALDOCodesManager> weak) {
    std::shared_ptr<KALDOCodesManager> self = weak.lock();
    if (!self) co_return;
    Platform::Task<Applied> applying = self->ApplyPendingQuery();
    LogPending(co_await std::move(applying));
}

}  // namespace ZazeZode::Modules::KALDOCodes
