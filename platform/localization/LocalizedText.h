#pragma once

#include <optional>
#include <string>

#include "platform/localization/LocalizationParameters.h"
#include "platform/localization/LocalizationTables.h"
#include "platform/localization/TextModifier.h"

namespace Platform::Localization {

// The term component of a text: it holds a term and writes its translation, with the
// parameters of its host and its modifier applied, into the text it drives. A missing term
// leaves the text empty; a translation with broken placeholders is written as it stands.
// Both are logged once per term and language.
class LocalizedText {
public:
    LocalizedText(const LocalizationTables& tables, const LocalizationParameters& parameters)
        : tables_(&tables), parameters_(&parameters) {}

    TextModifier PrimaryTermModifier = TextModifier::None;

    const std::string& Term() const { return term_; }
    // Sets the term and localises at once, in `language` when given.
    void SetTerm(const std::string& term, const std::string* language = nullptr);
    void OnLocalize(const std::string* language = nullptr);

    const std::string& Text() const { return text_; }
    void ClearText() { text_.clear(); }

private:
    const LocalizationTables* tables_;
    const LocalizationParameters* parameters_;
    std::string term_;
    std::string text_;
    std::string translation_;
};

}  // namespace Platform::Localization
