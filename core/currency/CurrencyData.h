#pragma once

#include <string>

#include "core/configs/BaseData.h"
#include "core/contracts/currency/ICurrencyData.h"
#include "core/currency/ICurrencyComponent.h"
#include "core/keys/CurrencyKey.h"

namespace ZazeZode::Modules::Currency {

// One currency; its Id is the GUID text of its CurrencyKey.
class CurrencyData : public Core::BaseData<ICurrencyComponent>, public Core::ICurrencyData {
public:
    // A new key on every read.
    Core::CurrencyKey Key() const override { return Core::CurrencyKey(Id()); }
    const std::string& Title() const override { return BaseData::Title(); }
};

}  // namespace ZazeZode::Modules::Currency
