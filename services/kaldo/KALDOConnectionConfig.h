#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/contracts/kaldo/IKALDOConnectionConfig.h"
#include "core/modules/BaseKALDOConnectionConfig.h"
#include "platform/types/TypeName.h"
#include "services/kaldo/KALDOConnectionSettings.h"

namespace ZazeZode::Modules::KALDO {

// The "KALDO" connection module. Its address and keys come from the deployment
// (KALDOConnectionSettings); the protocol version, time-out, files check and URL scheme are
// module settings ("configs/KALDOConnectionConfig.json"). Register adds this config,
// KALDOState (under its own type only: it lives in its own file), KALDOManager and
// KALDONetwork. Made with make_shared: it registers itself.
class KALDOConnectionConfig final : public Core::BaseKALDOConnectionConfig,
                                    public Core::IKALDOConnectionConfig,
                                    public std::enable_shared_from_this<KALDOConnectionConfig> {
    BUNKER_TYPE("ZazeZode.Modules.KALDO", KALDOConnectionConfig, "ZazeZode.Modules.KALDO")

public:
    explicit KALDOConnectionConfig(KALDOConnectionSettings settings = {});

    const std::string& Version() const override { return version_; }
    const std::string& ApiUrl() const override { return settings_.ApiUrl; }
    const std::string& ApiKey() const override { return settings_.ApiKey; }
    const std::string& SecretKey() const override { return settings_.SecretKey; }
    std::int32_t Timeout() const override { return timeout_; }
    bool ForceFilesCheck() const override { return forceFilesCheck_; }
    const std::string& UrlScheme() const override { return urlScheme_; }

    // The keys and the address are never read from or written to the settings text.
    void VisitFields(Platform::JsonFields& fields) override {
        fields("Version", version_)("Timeout", timeout_);
        fields("ForceFilesCheck", forceFilesCheck_)("UrlScheme", urlScheme_);
    }

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

private:
    KALDOConnectionSettings settings_;
    std::string version_ = "5.0.1";
    std::int32_t timeout_ = 60;
    bool forceFilesCheck_ = false;
    std::string urlScheme_ = "tw-fernhollow";
};

}  // namespace ZazeZode::Modules::KALDO
