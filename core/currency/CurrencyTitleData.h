#pragma once

#include "core/configs/BaseTitleData.h"
#include "core/currency/CurrencyData.h"
#include "core/currency/ICurrencyComponent.h"

namespace ZazeZode::Modules::Currency {

// The list entry of one currency.
class CurrencyTitleData : public Core::BaseTitleData<CurrencyData, ICurrencyComponent> {};

}  // namespace ZazeZode::Modules::Currency
