#pragma once

#include <string>

#include "core/configs/BaseConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Purchasing {

// Where the privacy policy and the terms of use are; read by the purchase-information alert.
class InAppPurchasingConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Modules.Purchasing", InAppPurchasingConfig, "ZazeZode.Modules.Purchasing")

public:
    static constexpr const char* ConfigKey = "in_app_purchasing_config";

    InAppPurchasingConfig() : BaseConfig(ConfigKey) {}

    std::string PrivacyUrl;
    std::string TermsUrl;

    std::string ConfigGroup() const override { return "Purchasing"; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("PrivacyUrl", PrivacyUrl)("TermsUrl", TermsUrl);
    }
};

}  // namespace ZazeZode::Modules::Purchasing
