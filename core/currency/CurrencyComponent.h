#pragma once

#include "core/configs/BaseComponent.h"
#include "core/currency/ICurrencyComponent.h"

namespace ZazeZode::Modules::Currency {

// Base of the currency module's own row components.
class CurrencyComponent : public Core::BaseComponent, public ICurrencyComponent {};

}  // namespace ZazeZode::Modules::Currency
