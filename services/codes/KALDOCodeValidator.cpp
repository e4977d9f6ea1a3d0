#include "services/codes/KALDOCodeValidator.h"

#include <unicode/locid.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <utility>

#include "platform/log/Log.h"

namespace ZazeZode::Modules::KALDOCodes {

namespace {

const std::string Tag = Platform::LogTag("KALDOCodeValidator");

icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString InvariantLower(std::string_view text) {
    icu::UnicodeString lower = Unicode(text);
    lower.toLower(icu::Locale::getRoot());
    return lower;
}

}  // namespace

KALDOCodeValidator::KALDOCodeValidator(Platform::IObjectResolver& resolver)
    : KALDOCodeValidator(resolver.Resolve<KALDOCodesModuleConfig>()) {}

KALDOCodeValidator::KALDOCodeValidator(std::shared_ptr<const KALDOCodesModuleConfig> config)
    : config_(std::move(config)),
      links_(Compile(config_->BonusLinkPatterns)),
      codes_(Compile(config_->BonusCodePatterns)) {}

KALDOCodeValidator::~KALDOCodeValidator() = default;

KALDOCodeValidator::Patterns KALDOCodeValidator::Compile(const std::vector<std::string>& patterns) {
    Patterns compiled;
    for (const std::string& pattern : patterns) {
        UParseError where{};
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexPattern> regex(
            icu::RegexPattern::compile(Unicode(pattern), 0, where, status));
        if (U_FAILURE(status) || !regex) {
            Platform::Log::Error(Tag + "Pattern \"" + pattern +
                                 "\" left out: " + u_errorName(status) + " at offset " +
                                 std::to_string(where.offset));
            continue;
        }
        compiled.push_back(std::move(regex));
    }
    return compiled;
}

bool KALDOCodeValidator::Matches(const Patterns& patterns, std::string_view text) {
    const icu::UnicodeString input = Unicode(text);
    for (const std::unique_ptr<icu::RegexPattern>& pattern : patterns) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
        if (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status)) return true;
    }
    return false;
}

bool KALDOCodeValidator::IsPromoCode(std::string_view text) const {
    if (!config_->PromoCodes) return false;
    const icu::UnicodeString lower = InvariantLower(text);
    for (const std::string& promo : *config_->PromoCodes) {
        if (!promo.empty() && InvariantLower(promo) == lower) return true;
    }
    return false;
}

Core::DataValidationType KALDOCodeValidator::ValidateCodeOrLink(std::string_view text) const {
    if (text.empty()) return Core::DataValidationType::None;
    if (Matches(links_, text)) return Core::DataValidationType::Link;
    if (IsPromoCode(text) || Matches(codes_, text)) return Core::DataValidationType::Code;
    return Core::DataValidationType::None;
}

std::optional<std::string> KALDOCodeValidator::ParseCodeFromLink(std::string_view link) const {
    if (link.empty()) return std::nullopt;
    const icu::UnicodeString input = Unicode(link);
    const icu::UnicodeString groupName = Unicode(config_->CodeKey);
    for (const std::unique_ptr<icu::RegexPattern>& pattern : links_) {
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t group = pattern->groupNumberFromName(groupName, status);
        // A pattern without the group never gives a code.
        if (U_FAILURE(status)) continue;
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
        if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status)) continue;
        if (matcher->start(group, status) < 0 || U_FAILURE(status)) continue;
        const std::string code = Utf8(matcher->group(group, status));
        if (U_SUCCESS(status) && !code.empty()) return code;
    }
    return std::nullopt;
}

}  // namespace ZazeZode::Modules::KALDOCodes
