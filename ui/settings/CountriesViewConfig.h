#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "platform/types/TypeName.h"
#include "ui/settings/ICountriesViewConfig.h"
#include "ui/settings/LanguageFlagViewData.h"

namespace ZazeZode::Modules::Settings {

class CountriesViewConfig final : public Core::BaseConfig, public ICountriesViewConfig {
    BUNKER_TYPE("ZazeZode.Modules.Settings", CountriesViewConfig, "ZazeZode.Modules")

public:
    using BaseConfig::BaseConfig;

    // Builds DataDict: each entry under its code, then its association codes; a code seen
    // before keeps its first entry.
    Platform::Task<Common::Utils::AsyncResult<>> Init() override {
        BuildDictionary();
        co_return Common::Utils::AsyncResult<>();
    }
    void BuildDictionary();

    const Platform::AssetReference& DefaultFlag() const override { return defaultFlag_; }
    std::vector<const ILanguageFlagViewData*> Datas() const override;
    const std::unordered_map<std::string, const ILanguageFlagViewData*>& DataDict() const override {
        return dataDict_;
    }
    void SetDatas(std::vector<LanguageFlagViewData> datas) { datas_ = std::move(datas); }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("DefaultFlag", defaultFlag_);
        fields("datas", datas_);
    }

private:
    Platform::AssetReference defaultFlag_;
    std::vector<LanguageFlagViewData> datas_;
    std::unordered_map<std::string, const ILanguageFlagViewData*> dataDict_;
};

}  // namespace ZazeZode::Modules::Settings
