#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonFields.h"
#include "ui/settings/ILanguageFlagViewData.h"

namespace ZazeZode::Modules::Settings {

// One flag entry: the code it is for and further codes that share it.
class LanguageFlagViewData final : public ILanguageFlagViewData {
public:
    LanguageFlagViewData() = default;
    LanguageFlagViewData(Platform::AssetReference flag, std::string code)
        : flag_(std::move(flag)), code_(std::move(code)) {}

    const std::string& Code() const override { return code_; }
    const Platform::AssetReference& Flag() const override { return flag_; }
    const std::vector<std::string>& AssociationCodes() const { return associationCodes_; }

    // The search filter of the flag list: the code contains the text, ignoring case.
    bool IsMatch(const std::string& search) const;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Flag", flag_);
        fields("Code", code_);
        fields("associationCodes", associationCodes_);
    }

private:
    Platform::AssetReference flag_;
    std::string code_;
    std::vector<std::string> associationCodes_;
};

}  // namespace ZazeZode::Modules::Settings
