/*
 * Grants currency from a code's JSON payload. ApplyCodeReward finds the payload member, ReadCode
 * checks its shape and logs what is wrong, FindCurrency maps the name to a key, and the amount
 * then goes to the currency manager. The returned results are empty on every path, so the grant
 * shows only in the manager.
 */
#include "game/economy/CurrencyCodeAdapter.h"

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "game/data/keys/CurrencyKeys.h"
#include "game/economy/CurrencyCodeData.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

namespace {

const std::string kTag = Platform::LogTag("CurrencyCodeAdapter");

// Holds the key's address rather than a copy: the table can be filled without reading the keys,
// which are read only in FindCurrency.
struct NamedCurrency {
    std::string_view name;
    const Core::CurrencyKey* key;
};

// Written out rather than read from the key table: a new currency is grantable by codes
// only once it is added here.
const std::array<NamedCurrency, 9> kCodeCurrencies = {{
    {"Gold", &CurrencyKeys::Gold},
    {"Hard", &CurrencyKeys::Hard},
    {"RuneGreen", &CurrencyKeys::RuneGreen},
    {"RuneBlue", &CurrencyKeys::RuneBlue},
    {"RuneRed", &CurrencyKeys::RuneRed},
    {"RuneYellow", &CurrencyKeys::RuneYellow},
    {"RuneDark", &CurrencyKeys::RuneDark},
    {"Rocket", &CurrencyKeys::Rocket},
    {"AdsSkip", &CurrencyKeys::AdsSkip},
}};

bool IsInt32(const Platform::JsonValue& value) {
    // Unsigned numbers are tested first, in their own type. Read as signed, 18446744073709551615
    // would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    }
    // Turns away text, null and fractions, and also 5.0, which is stored as a floating-point
    // number.
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

// The code's currency, or none with the reason logged.
std::optional<CurrencyCodeData> ReadCode(const Platform::JsonValue& member) {
    // Made up front because all three warnings quote the whole member.
    const std::string text = Platform::Json::Serialize(member);
    if (!member.is_object()) {
        Platform::Log::Warning(kTag + "Ignored \"currency\" " + text + ": not an object");
        return std::nullopt;
    }
    auto name = member.find("name");
    if (name == member.end() || !name->is_string()) {
        Platform::Log::Warning(kTag + "Ignored \"currency\" " + text + ": no \"name\" text");
        return std::nullopt;
    }
    auto value = member.find("value");
    if (value == member.end() || !IsInt32(*value)) {
        Platform::Log::Warning(kTag + "Ignored \"currency\" " + text +
                               ": \"value\" is not a 32-bit whole number");
        return std::nullopt;
    }
    // Reached only with a text name and a value that fits 32 bits, so the conversion does not meet
    // a missing or mistyped member.
    return Platform::Json::Deserialize<CurrencyCodeData>(member);
}

}  // namespace

CurrencyCodeAdapter::CurrencyCodeAdapter(std::shared_ptr<Core::ICurrencyManager> currencyManager)
    : currencyManager_(std::move(currencyManager)) {}

// The manager is not fetched here but through CurrencyManager(), when a grant needs it.
CurrencyCodeAdapter::CurrencyCodeAdapter(Platform::IObjectResolver& resolver)
    : lazyCurrencyManager_(resolver.ResolveLazy<Core::ICurrencyManager>()) {}

std::shared_ptr<Core::ICurrencyManager> CurrencyCodeAdapter::CurrencyManager() const {
    // A manager given directly wins; otherwise the lazy one is asked.
    return currencyManager_ ? currencyManager_ : lazyCurrencyManager_.Get();
}

// The match is exact and case-sensitive: "Gold" is found, "gold" is not.
std::optional<Core::CurrencyKey> CurrencyCodeAdapter::FindCurrency(std::string_view name) {
    for (const NamedCurrency& currency : kCodeCurrencies) {
        if (currency.name == name) return *currency.key;
    }
    return std::nullopt;
}

Platform::Task<Core::ICodesAdapter::Results> CurrencyCodeAdapter::ApplyCodeReward(
    Platform::JsonValue data) {
    // Data without the payload member is passed over without a log entry, unlike a malformed
    // member.
    if (!data.is_object()) co_return Results();
    auto member = data.find(PayloadKey);
    if (member == data.end()) co_return Results();
    const std::optional<CurrencyCodeData> code = ReadCode(*member);
    if (!code) co_return Results();
    // A well-formed code whose name is not in the table adds nothing.
    if (const std::optional<Core::CurrencyKey> key = FindCurrency(code->CurrencyName)) {
        CurrencyManager()->AddCurrency(*key, code->Value);
    }
    co_return Results();
}

}  // namespace ZazeZode::Game
