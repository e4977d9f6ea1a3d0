#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/economy/offers/ActiveOfferSaveData.h"
#include "game/economy/offers/CompletedOfferSaveData.h"
#include "game/economy/offers/InactiveOfferSaveData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Every offer of the design data in one of three lists: waiting (for its triggers or its
// repeat cooldown), running, or ended for good. Records are named by their position in their
// list; a move takes a record out of its list and appends it to another. Every operation but
// AddOffer marks the state changed.
class OffersState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", OffersState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "OffersState"; }

    const std::vector<ActiveOfferSaveData>& ActiveOffers() const { return activeOffers_; }
    const std::vector<InactiveOfferSaveData>& InactiveOffers() const { return inactiveOffers_; }
    const std::vector<CompletedOfferSaveData>& CompletedOffers() const { return completedOffers_; }
    // The offer has a record in any of the lists.
    bool Contains(std::string_view id) const;

    void AddOffer(InactiveOfferSaveData offer);
    void CompleteOfferTrigger(std::size_t offer, std::size_t trigger);
    // The waiting offer runs for time seconds.
    void ActivateOffer(std::size_t offer, float time, bool repeatable);
    // The running offer waits cooldown seconds, its triggers met.
    void RepeatOffer(std::size_t offer, float cooldown);
    // The running, else the waiting, offer of the id ends for good; false when neither is.
    bool CompletedOffer(const std::string& id);
    void SetTimeOffer(std::size_t activeOffer, float time);
    void SetCooldownOffer(std::size_t inactiveOffer, float cooldown);

    void VisitFields(Platform::JsonFields& fields) override {
        fields("active_offers", activeOffers_);
        fields("inactive_offers", inactiveOffers_);
        fields("completed_offers", completedOffers_);
    }

private:
    std::vector<ActiveOfferSaveData> activeOffers_;
    std::vector<InactiveOfferSaveData> inactiveOffers_;
    std::vector<CompletedOfferSaveData> completedOffers_;
};

}  // namespace Tarnwell::Game::Economy
