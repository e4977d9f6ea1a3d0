#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/modules/BaseKALDOCodesModuleConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::KALDOCodes {

// The bonus-code module, its settings read from "configs/KALDOCodesModuleConfig.json":
// the patterns of bonus links (CodeKey names the group that holds the code) and of codes,
// and fixed promo codes. Register adds this config, KALDOCodesManager, KALDOCodesNetwork and
// KALDOCodeValidator. Made with make_shared: it registers itself.
class KALDOCodesModuleConfig final : public Core::BaseKALDOCodesModuleConfig,
                                     public std::enable_shared_from_this<KALDOCodesModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.KALDOCodes", KALDOCodesModuleConfig,
                "ZazeZode.Modules.KALDOCodes")

public:
    KALDOCodesModuleConfig() : BaseKALDOCodesModuleConfig("KALDOCodesModuleConfig") {}

    std::string CodeKey;
    std::vector<std::string> BonusLinkPatterns;
    std::vector<std::string> BonusCodePatterns;
    std::optional<std::vector<std::string>> PromoCodes;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("CodeKey", CodeKey)("BonusLinkPatterns", BonusLinkPatterns);
        fields("BonusCodePatterns", BonusCodePatterns)("PromoCodes", PromoCodes);
    }

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;
};

}  // namespace ZazeZode::Modules::KALDOCodes
