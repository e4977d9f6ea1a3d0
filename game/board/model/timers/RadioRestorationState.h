/*
 * Holds two counters that start at zero and are written and read under one save key. The setters
 * store what they are given, without a range or limit check, and mark the state changed even for
 * an equal value. RadioRestorationManager applies the ad limit, derives the price and does the
 * daily reset.
 */
#pragma once

#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// Today's generator refills: those for a watched ad and those bought with currency.
class RadioRestorationState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Board", RadioRestorationState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "RadioRestorationState"; }

    int AdsCount() const { return adsCount_; }
    int SpendedCurrencyCount() const { return spendedCurrencyCount_; }

    void SetAdsCount(int count) {
        adsCount_ = count;
        SetChanged(true);
    }
    void SetCurrencyCount(int count) {
        spendedCurrencyCount_ = count;
        SetChanged(true);
    }

    // The keys are separate from the member names, and currency_count already differs from its
    // member, so renaming a member must leave its key as it is.
    void VisitFields(Platform::JsonFields& fields) override {
        fields("ads_count", adsCount_);
        fields("currency_count", spendedCurrencyCount_);
    }

private:
    int adsCount_ = 0;
    int spendedCurrencyCount_ = 0;
};

}  // namespace Tarnwell::Game::Board
