/*
 * Asks ICU for a locale's number symbols and copies three of them over the invariant culture. The
 * copy starts only after the locale and its symbols have passed their checks, so an early return
 * gives the invariant culture whole and never a mixture.
 */
#include "services/purchasing/PriceCulture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <string>

namespace ZazeZode::Modules::Purchasing {

namespace {

std::string Symbol(const icu::DecimalFormatSymbols& symbols,
                   icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
    // A symbol is a string, not a char: a no-break space used for grouping takes two bytes in
    // UTF-8.
    std::string text;
    symbols.getConstSymbol(which).toUTF8String(text);
    return text;
}

}  // namespace

Common::NumberCulture PriceCulture(std::string_view cultureName) {
    Common::NumberCulture culture = Common::NumberCulture::Invariant();
    if (cultureName.empty()) return culture;
    std::string name(cultureName);
    // Gives ICU's underscore form: "pt-BR" becomes "pt_BR".
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    const icu::Locale locale = icu::Locale::createCanonical(name.c_str());
    if (locale.isBogus()) return culture;
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return culture;
    culture.DecimalSeparator = Symbol(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    culture.GroupSeparator = Symbol(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
    culture.NegativeSign = Symbol(symbols, icu::DecimalFormatSymbols::kMinusSignSymbol);
    return culture;
}

}  // namespace ZazeZode::Modules::Purchasing
