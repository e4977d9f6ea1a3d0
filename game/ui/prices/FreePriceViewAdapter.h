/*
 * Answers for a price that costs nothing with fixed values: the same free text as amount and
 * title, and nothing for the rest.
 */
#pragma once

#include "game/ui/prices/IEconomyEntityViewAdapter.h"

namespace Tarnwell::Game::UI {

// The one shared view of a missing price: free.
class FreePriceViewAdapter final : public IEconomyEntityViewAdapter {
public:
    static constexpr const char* FreeText = "#Бесплатно";

    // What is shown here never changes, so the stream is empty and Dispose has nothing to end.
    Platform::Observable<Entity> OnStateChange() const override {
        return Platform::Observable<Entity>::Empty();
    }
    Platform::AssetReference GetIcon() const override { return {}; }
    std::string GetAmount() const override { return FreeText; }
    std::string GetCurrentAmount() const override { return {}; }
    std::string GetTitle() const override { return FreeText; }
    std::string GetDescription() const override { return {}; }
    void Dispose() override {}
};

}  // namespace Tarnwell::Game::UI
