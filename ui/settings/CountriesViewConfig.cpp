#include "ui/settings/CountriesViewConfig.h"

namespace ZazeZode::Modules::Settings {

void CountriesViewConfig::BuildDictionary() {
    dataDict_.clear();
    for (const LanguageFlagViewData& data : datas_) {
        dataDict_.try_emplace(data.Code(), &data);
        for (const std::string& code : data.AssociationCodes()) dataDict_.try_emplace(code, &data);
    }
}

std::vector<const ILanguageFlagViewData*> CountriesViewConfig::Datas() const {
    std::vector<const ILanguageFlagViewData*> datas;
    datas.reserve(datas_.size());
    for (const LanguageFlagViewData& data : datas_) datas.push_back(&data);
    return datas;
}

}  // namespace ZazeZode::Modules::Settings
