#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/configs/BaseEntityConfig.h"
#include "core/contracts/currency/ICurrencyConfig.h"
#include "core/currency/CurrencyData.h"
#include "core/currency/CurrencyTitleData.h"
#include "core/currency/ICurrencyComponent.h"
#include "core/keys/KeyGenerateData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Currency {

// Every currency of the game by CurrencyKey, with its starting amount and, from the game's
// components, its name and icon.
class CurrencyConfig
    : public Core::BaseEntityConfig<CurrencyTitleData, CurrencyData, ICurrencyComponent>,
      public Core::ICurrencyConfig {
    BUNKER_TYPE("ZazeZode.Modules.Currency", CurrencyConfig, "ZazeZode.Modules.Currency")

public:
    CurrencyConfig();

    std::string KeysClassName = "CurrencyKeys";

    std::string ConfigGroup() const override { return "Currency"; }

    // All rows, for the authoring inspector.
    bool ShowDataList() const { return true; }
    std::vector<CurrencyTitleData>& ViewDataList() { return DataList(); }
    const std::vector<CurrencyTitleData>& ViewDataList() const { return DataList(); }

    std::vector<std::shared_ptr<ICurrencyComponent>> GetDefaultComponents() const override;

    // Constants named by each row's title, valued by its id.
    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("KeysClassName", KeysClassName);
    }

    // The "$type" tags of the module's components; safe to call more than once.
    static void RegisterTypes();
};

}  // namespace ZazeZode::Modules::Currency
