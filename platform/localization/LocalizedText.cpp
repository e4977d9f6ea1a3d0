/*
 * Builds the finished text in three steps: lookup, parameters, case change. SetTerm stores the
 * term and runs them; OnLocalize runs them again for the stored term, reusing the two string
 * buffers.
 */
#include "platform/localization/LocalizedText.h"

#include "platform/localization/ParameterText.h"
#include "platform/localization/TextCase.h"

namespace Platform::Localization {

void LocalizedText::SetTerm(const std::string& term, const std::string* language) {
    term_.assign(term);
    OnLocalize(language);
}

void LocalizedText::OnLocalize(const std::string* language) {
    if (!tables_->TryGetTranslation(term_, translation_, language)) {
        text_.clear();
        tables_->ReportOnce(LogLevel::Warning, term_,
                            "Missing translation of \"" + term_ + "\" in " +
                                (language ? *language : tables_->CurrentLanguageCode()));
        return;
    }
    if (!parameters_->Empty()) {
        // Apply writes into text_, and the swap brings the result back to translation_ for the
        // case step. On failure text_ may hold half a result, which the assignment below
        // overwrites from the untouched translation_.
        if (ParameterText::Apply(translation_, *parameters_, text_)) {
            translation_.swap(text_);
        } else {
            tables_->ReportOnce(LogLevel::Error, term_,
                                "Broken placeholder in \"" + term_ + "\": " + translation_);
        }
    }
    if (PrimaryTermModifier == TextModifier::None) {
        text_.assign(translation_);
    } else {
        text_ = TextCase::Apply(translation_, PrimaryTermModifier);
    }
}

}  // namespace Platform::Localization
