#pragma once

#include <string>

#include "core/currency/CurrencyComponent.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Currency {

// The amount of the currency a new player starts with; a row without it starts at 0.
class InitialAmountComponent : public CurrencyComponent {
    BUNKER_TYPE("ZazeZode.Modules.Currency", InitialAmountComponent, "ZazeZode.Modules.Currency")

public:
    double Amount = 0;

    std::string Title() const override { return "Количество валюты на старте"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Amount", Amount); }
};

}  // namespace ZazeZode::Modules::Currency
