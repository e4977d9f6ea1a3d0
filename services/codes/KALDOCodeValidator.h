#pragma once

#include <unicode/uversion.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/codes/ICodeValidator.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "services/codes/KALDOCodesModuleConfig.h"

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace ZazeZode::Modules::KALDOCodes {

// Tells bonus links and codes apart by the module's patterns (regular expressions with
// named groups, searched case-sensitively), compiled once; a pattern that does not compile
// is logged and left out. Promo codes match ignoring letter case.
class KALDOCodeValidator final : public Core::ICodeValidator {
    BUNKER_TYPE("ZazeZode.Modules.KALDOCodes", KALDOCodeValidator, "ZazeZode.Modules.KALDOCodes")

public:
    explicit KALDOCodeValidator(Platform::IObjectResolver& resolver);
    explicit KALDOCodeValidator(std::shared_ptr<const KALDOCodesModuleConfig> config);
    ~KALDOCodeValidator() override;

    Core::DataValidationType ValidateCodeOrLink(std::string_view text) const override;
    std::optional<std::string> ParseCodeFromLink(std::string_view link) const override;

private:
    using Patterns = std::vector<std::unique_ptr<icu::RegexPattern>>;

    static Patterns Compile(const std::vector<std::string>& patterns);
    static bool Matches(const Patterns& patterns, std::string_view text);
    bool IsPromoCode(std::string_view text) const;

    std::shared_ptr<const KALDOCodesModuleConfig> config_;
    Patterns links_;
    Patterns codes_;
};

}  // namespace ZazeZode::Modules::KALDOCodes
