#include "debug/pages/CurrencyPage.h"

#include "core/configs/IEntityConfig.h"
#include "debug/sheet/DebugText.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Currency::Debug {

using ZazeZode::Modules::Debug::DebugText;

void CurrencyPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    currencyConfigs_ = resolver.ResolveAll<Core::ICurrencyConfig>();
    currencyManager_ = resolver.Resolve<Core::ICurrencyManager>();
}

Platform::Task<> CurrencyPage::Initialize() {
    currencyIds_.clear();
    for (const std::shared_ptr<Core::ICurrencyConfig>& config : currencyConfigs_) {
        const auto* entities = dynamic_cast<const Core::IEntityConfig*>(config.get());
        if (entities == nullptr) continue;
        for (std::string& id : entities->GetIdList()) currencyIds_.push_back(std::move(id));
        // Named: g++ 12 mishandles temporaries in a co_await operand.
        Platform::Task<int> picker =
            AddConfigPicker(*entities, currencyIndex_, DebugText("Debug/CURRENCY_KIND"),
                            [this](int index) { currencyIndex_ = index; });
        co_await std::move(picker);
    }
    AddNumberField(DebugText("Debug/COUNT"), count_);
    AddButtonRow({{DebugText("Debug/SET"), [this] { SetCurrency(); }},
                  {DebugText("Debug/ADD"), [this] { AddCurrency(); }}});
    Platform::DebugCellLook green;
    green.textColor = Platform::Color::FromFloats(0.0f, 1.0f, 0.0f, 1.0f);
    AddActionButton(
        DebugText("Debug/GIVE_PLENTY"), [this] { AddAllCurrencies(); }, green);
}

std::optional<Core::CurrencyKey> CurrencyPage::ChosenKey() const {
    if (currencyIndex_ < 0 || static_cast<std::size_t>(currencyIndex_) >= currencyIds_.size()) {
        return std::nullopt;
    }
    return Core::CurrencyKey(currencyIds_[static_cast<std::size_t>(currencyIndex_)]);
}

void CurrencyPage::SetCurrency() {
    if (std::optional<Core::CurrencyKey> key = ChosenKey()) {
        currencyManager_->SetCurrency(*key, static_cast<double>(count_));
    }
}

void CurrencyPage::AddCurrency() {
    if (std::optional<Core::CurrencyKey> key = ChosenKey()) {
        currencyManager_->AddCurrency(*key, static_cast<double>(count_));
    }
}

void CurrencyPage::AddAllCurrencies() {
    const std::vector<Core::CurrencyKey> keys = currencyManager_->Currencies();
    for (const Core::CurrencyKey& key : keys) currencyManager_->SetCurrency(key, ALotAmount);
}

}  // namespace ZazeZode::Modules::Currency::Debug
