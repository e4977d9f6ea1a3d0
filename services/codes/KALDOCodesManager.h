#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/app/IPaused.h"
#include "core/contracts/codes/ICodeValidator.h"
#include "core/contracts/codes/ICodesAdapter.h"
#include "core/contracts/codes/ICodesManager.h"
#include "core/contracts/device/IDeviceManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "services/codes/KALDOCodesNetwork.h"

namespace ZazeZode::Modules::KALDOCodes {

// Redeems bonus codes: the backend checks a code and answers a payload that every codes
// adapter gets in turn, one after another. The code in the query of the link that opened the
// app is redeemed at start-up and again at each return to the foreground, but only when it
// passes the same validation as a typed code, and only once per run.
class KALDOCodesManager final : public Core::ICodesManager,
                                public Core::IManager,
                                public Core::IPaused,
                                public std::enable_shared_from_this<KALDOCodesManager> {
    BUNKER_TYPE("ZazeZode.Modules.KALDOCodes", KALDOCodesManager, "ZazeZode.Modules.KALDOCodes")

public:
    static constexpr std::int64_t ErrorCode = -1;

    explicit KALDOCodesManager(Platform::IObjectResolver& resolver);
    KALDOCodesManager(std::vector<std::shared_ptr<Core::ICodesAdapter>> adapters,
                      std::shared_ptr<KALDOCodesNetwork> network,
                      std::shared_ptr<Core::IDeviceManager> device,
                      std::shared_ptr<const Core::ICodeValidator> validator);

    const std::vector<Core::CodeApplyData>& AppliedCodes() const override { return applied_; }
    Platform::Observable<Core::CodeApplyData> OnCodeApplied() const override {
        return onCodeApplied_.AsObservable();
    }
    Platform::Task<Common::Utils::AsyncResult<Core::CodeApplyData>> ApplyCode(
        std::string code) override;

    // Redeems the pending query's code.
    Platform::Task<Common::Utils::AsyncResult<Core::CodeApplyData>> ApplyPendingQuery();

    Platform::Task<Common::Utils::AsyncResult<>> PostInit() override;
    void OnPause(bool paused) override;

    // The value of the first "code=value" piece of the query; empty when there is none.
    static std::string CodeOfQuery(std::string_view query);

private:
    // Logs a redeemed code; anything else is only the absence of a code.
    static void LogPending(const Common::Utils::AsyncResult<Core::CodeApplyData>& result);
    static Platform::Task<> ApplyPendingLater(std::weak_ptr<KALDOCodesManager> weak);

    std::vector<std::shared_ptr<Core::ICodesAdapter>> adapters_;
    std::shared_ptr<KALDOCodesNetwork> network_;
    std::shared_ptr<Core::IDeviceManager> device_;
    std::shared_ptr<const Core::ICodeValidator> validator_;
    std::vector<Core::CodeApplyData> applied_;
    std::set<std::string> sentPendingCodes_;
    Platform::Subject<Core::CodeApplyData> onCodeApplied_;
};

}  // namespace ZazeZode::Modules::KALDOCodes
