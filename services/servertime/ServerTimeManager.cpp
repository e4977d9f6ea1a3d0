#include "services/servertime/ServerTimeManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "common/net/NetworkPostRequest.h"
#include "common/security/Security.h"
#include "common/utils/ErrorCodes.h"
#include "platform/log/Log.h"

namespace ZazeZode::Services {

namespace {

const std::string Tag = Platform::LogTag("ServerTimeManager");

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

ServerTimeManager::ServerTimeManager(std::shared_ptr<const ServerTimeModuleConfig> config,
                                     std::shared_ptr<Common::IRandomRange> random)
    : config_(std::move(config)), random_(std::move(random)) {}

bool ServerTimeManager::IsSignatureValid(const TimeResult& answer, std::string_view salt,
                                         std::string_view apiKey) {
    const std::optional<std::int64_t> time = answer.Time();
    if (!time) return false;
    std::string signed_ = std::to_string(*time);
    signed_ += salt;
    signed_ += apiKey;
    return EqualsIgnoringCase(Common::Security::GenerateMD5(signed_), answer.OutKey);
}

Platform::Task<ServerTimeManager::Result> ServerTimeManager::CheckServerTime() {
    if (config_->Url().empty()) {
        // No time service in this deployment (and no --backend): as without a network.
        isValid_ = false;
        co_return Result::Failure(Common::ErrorCodes::InternetProblem,
                                  Tag + "No time service is configured");
    }
    const std::string salt =
        random_ ? Common::Security::GetRandKey(*random_) : Common::Security::GetRandKey();
    Common::Utils::NetworkPostRequest<TimeResult> request(config_->Url(), config_->ServerDelay());
    request.AddValue(config_->SaltKey(), salt);
    Common::Utils::AsyncResult<TimeResult> answer;
    try {
        Platform::Task<Common::Utils::AsyncResult<TimeResult>> sent = request.StartWithResult();
        answer = co_await sent;
    } catch (const std::exception& error) {
        // No web client, or the transfer could not start.
        isValid_ = false;
        co_return Result::Failure(Common::ErrorCodes::InternetProblem,
                                  Tag + "Request failed: " + error.what());
    }
    if (!answer.Success()) {
        isValid_ = false;
        co_return Result(answer);
    }
    if (!IsSignatureValid(answer.Result(), salt, config_->ApiKey())) {
        isValid_ = false;
        co_return Result::Failure(InvalidAnswerCode,
                                  Tag + "ValidationServerExceptions. Server answer not correct.");
    }
    validationTime_ = *answer.Result().Time() + config_->ServerDelay();
    isValid_ = true;
    co_return Result();
}

Platform::Task<ServerTimeManager::Result> ServerTimeManager::Init() {
    Platform::Task<Result> check = CheckServerTime();
    const Result result = co_await check;
    if (!result.Success()) {
        // Our own failures carry the tag already; the network layer's do not.
        const std::string& message = result.ErrorMessage();
        Platform::Log::Error(message.rfind(Tag, 0) == 0 ? message : Tag + message);
    }
    co_return Result();
}

Platform::Task<ServerTimeManager::Result> ServerTimeManager::RetryInit() {
    if (isValid_) co_return Result();
    Platform::Task<Result> init = Init();
    co_return co_await init;
}

}  // namespace ZazeZode::Services
