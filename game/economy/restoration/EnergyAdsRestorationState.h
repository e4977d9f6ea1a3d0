/*
 * Keeps three refill counters in the save system. Each setter takes the new total, not a step, and
 * goes through one private helper; nothing is added up or limited here.
 */
#pragma once

#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The energy refills used: for an ad and for currency today, and free ones for good. Each
// setter marks the state changed.
class EnergyAdsRestorationState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyAdsRestorationState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "EnergyAdsRestorationState"; }

    int AdsCount() const { return adsCount_; }
    int SpendedCurrencyCount() const { return spendedCurrencyCount_; }
    int FreeRestoreCount() const { return freeRestoreCount_; }

    void SetAdsCount(int count) { Set(adsCount_, count); }
    void SetCurrencyCount(int count) { Set(spendedCurrencyCount_, count); }
    void SetFreeCount(int count) { Set(freeRestoreCount_, count); }

    void VisitFields(Platform::JsonFields& fields) override {
        // The quoted names belong to the save format and differ from the members; a renamed one
        // would no longer match what earlier saves hold.
        fields("ads_count", adsCount_);
        fields("currency_count", spendedCurrencyCount_);
        fields("free_restore_count", freeRestoreCount_);
    }

private:
    // Marks the state changed even when the count equals the old one.
    void Set(int& member, int count) {
        member = count;
        SetChanged(true);
    }

    int adsCount_ = 0;
    int spendedCurrencyCount_ = 0;
    int freeRestoreCount_ = 0;
};

}  // namespace Tarnwell::Game::Economy
