/*
 * Rewrites price texts by splitting them into the number and the text before and after it,
 * formatting a new number and joining the three again. The periodic form rounds its quotient and
 * goes through ReplaceLocalizedPrice; the multiplier form reads the old number itself and picks a
 * layout by culture and currency sign. The price comes from LocalizedPrice, so an item without a
 * store price is rewritten from its configured one.
 */
#include "services/purchasing/PurchaseItemExtensions.h"

#include <cfenv>
#include <cmath>
#include <optional>

#include "common/format/NumberFormat.h"
#include "services/purchasing/PriceCulture.h"
#include "services/purchasing/PriceText.h"

namespace ZazeZode::Modules::Purchasing {

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The search resumes where the text was cut, so a match formed by the closing gap is found too.
// The part must not be empty, as an empty one would match forever.
void EraseAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

// Halves go to the even cent, as the store's own rounding does.
double RoundCents(double value) {
    // nearbyint follows the thread's rounding mode, so the mode is set for this one call and then
    // put back for the rest of the program. 0.125 becomes 12.5 cents, then 12, and returns 0.12;
    // 0.375 gives 0.38.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double cents = std::nearbyint(value * 100.0);
    std::fesetround(mode);
    return cents / 100.0;
}

}  // namespace

std::string PurchaseItemExtensions::ReplaceLocalizedPrice(const IPurchaseItem* item, double value) {
    if (!item) return {};
    const std::string& price = item->LocalizedPrice();
    std::optional<PriceText::Parts> parts = PriceText::Split(price);
    if (!parts) return price;
    return parts->Before + Common::NumberFormat::Format(value, "") + parts->After;
}

std::string PurchaseItemExtensions::ReplaceWithPeriodicPrice(const IPurchaseItem* item,
                                                             double price, std::int32_t period) {
    // The floor of 1 also prevents a division by zero. 59.99 over 12 periods is 4.999..., rounds
    // to 5, and "US$ 59.99" becomes "US$ 5".
    return ReplaceLocalizedPrice(item, RoundCents(price / (period < 1 ? 1 : period)));
}

std::string PurchaseItemExtensions::ReplaceLocalizedPriceWithMultiplier(
    const IPurchaseItem* item, float factor, std::string_view cultureName) {
    if (!item) return {};
    const std::string& price = item->LocalizedPrice();
    std::optional<PriceText::Parts> parts = PriceText::Split(price);
    if (!parts) return price;
    const double product = PriceText::Read(parts->Number) * static_cast<double>(factor);
    const Common::NumberCulture culture = PriceCulture(cultureName);
    std::string replacement;
    // Returns before the currency tests below, so a yen price gets no ".00" under this culture,
    // while under most others it does.
    if (cultureName == "ja-JP") {
        std::string text =
            parts->Before + Common::NumberFormat::Format(product, "N", culture) + parts->After;
        EraseAll(text, ".00");
        return text;
    }
    // The first match wins, so the order matters: a euro price is written this way under es-CL
    // too, and es-CL is tested before the "$" its prices may carry. "€4.99" times 2 is 9.98, which
    // rounds to whole units and gives "€10,00".
    if (cultureName == "ru-RU" || Contains(price, "€")) {
        replacement = Common::NumberFormat::Format(product, "0", culture) + ",00";
    } else if (cultureName == "es-CL" || Contains(price, "IDR")) {
        replacement = Common::NumberFormat::Format(product, "0.000", culture);
    } else if ((Contains(price, "$") || Contains(price, "¥")) && !Contains(price, "R$")) {
        // "R$" contains "$" and has to be excluded by name; it falls to the culture's own fixed
        // format below.
        replacement = Common::NumberFormat::Format(product, "0", culture) + ".00";
    } else {
        replacement = Common::NumberFormat::Format(product, "F", culture);
    }
    return parts->Before + replacement + parts->After;
}

}  // namespace ZazeZode::Modules::Purchasing
