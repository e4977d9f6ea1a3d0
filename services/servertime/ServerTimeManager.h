#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/masked/PLong.h"
#include "common/security/IRandomRange.h"
#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/app/IReinitable.h"
#include "core/contracts/servertime/IServerTimeManager.h"
#include "services/servertime/ServerTimeModuleConfig.h"
#include "services/servertime/TimeResult.h"

namespace ZazeZode::Services {

// The trusted current time: asks the time service with a fresh salt and accepts the answer
// only when its signature, the MD5 of time + salt + api key, matches. ValidationTime is the
// service's time plus ServerDelay, and keeps its last trusted value after a failed check.
// A failing service never stops start-up: Init logs it and succeeds.
class ServerTimeManager : public Core::IServerTimeManager, public Core::IReinitable {
public:
    using Result = Common::Utils::AsyncResult<>;

    static constexpr std::int64_t InvalidAnswerCode = -1;

    // random: where salts are drawn from; the game's shared generator when null.
    explicit ServerTimeManager(std::shared_ptr<const ServerTimeModuleConfig> config,
                               std::shared_ptr<Common::IRandomRange> random = nullptr);

    bool IsValid() const override { return isValid_; }
    Common::PLong ValidationTime() const override { return validationTime_; }

    Platform::Task<Result> CheckServerTime() override;
    void Invalidate() override { isValid_ = false; }

    Platform::Task<Result> Init() override;
    // No request when the time is already valid.
    Platform::Task<Result> RetryInit() override;

    static bool IsSignatureValid(const TimeResult& answer, std::string_view salt,
                                 std::string_view apiKey);

private:
    std::shared_ptr<const ServerTimeModuleConfig> config_;
    std::shared_ptr<Common::IRandomRange> random_;
    Common::PLong validationTime_;
    bool isValid_ = false;
};

}  // namespace ZazeZode::Services
