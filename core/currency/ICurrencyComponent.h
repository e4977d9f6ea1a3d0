#pragma once

#include "core/configs/IBaseComponent.h"

namespace ZazeZode::Modules::Currency {

// A component of a currency row.
class ICurrencyComponent : public virtual Core::IBaseComponent {};

}  // namespace ZazeZode::Modules::Currency
