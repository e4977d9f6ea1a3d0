#pragma once

#include <string_view>

#include "common/format/NumberCulture.h"

namespace ZazeZode::Modules::Purchasing {

// The number symbols of a culture by its name ("ru-RU", "ja-JP", "pt-BR"), as the platform's
// locale data gives them; the invariant culture for an empty or unknown name.
Common::NumberCulture PriceCulture(std::string_view cultureName);

}  // namespace ZazeZode::Modules::Purchasing
