#pragma once

namespace Platform::Localization {

// Case changes applied to a finished translation.
enum class TextModifier { None = 0, ToUpper = 1, ToLower = 2, UpperFirst = 3, Title = 4 };

}  // namespace Platform::Localization
