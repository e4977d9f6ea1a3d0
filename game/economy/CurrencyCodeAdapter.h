#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/contracts/codes/ICodesAdapter.h"
#include "core/contracts/currency/ICurrencyManager.h"
#include "core/keys/CurrencyKey.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Grants the currency a bonus code's payload names under "currency": {"name": "Hard",
// "value": 50} adds 50 of Hard. The name is looked up, letter case counting, in a fixed
// table of the currencies a code may grant; an unknown name grants nothing. A "currency"
// member without a name or a 32-bit whole "value" is ignored and logged. The grant is never
// reported back to the codes module.
class CurrencyCodeAdapter final : public Core::ICodesAdapter {
    BUNKER_TYPE("ZazeZode.Game", CurrencyCodeAdapter, "ZazeZode.Game")

public:
    static constexpr const char* PayloadKey = "currency";

    explicit CurrencyCodeAdapter(std::shared_ptr<Core::ICurrencyManager> currencyManager);
    // Resolves the currency manager at the first code.
    explicit CurrencyCodeAdapter(Platform::IObjectResolver& resolver);

    Platform::Task<Results> ApplyCodeReward(Platform::JsonValue data) override;

    // The key a code names, or none.
    static std::optional<Core::CurrencyKey> FindCurrency(std::string_view name);

private:
    std::shared_ptr<Core::ICurrencyManager> CurrencyManager() const;

    std::shared_ptr<Core::ICurrencyManager> currencyManager_;
    Platform::Lazy<Core::ICurrencyManager> lazyCurrencyManager_;
};

}  // namespace ZazeZode::Game
