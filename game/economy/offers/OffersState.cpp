/*
 * Keeps offer records in three vectors and moves them by erasing from one and appending to
 * another. An erase shifts the later records down by one, so positions and references that a
 * caller holds into that list must be taken anew after a move. Positions go through at(), which
 * throws std::out_of_range for a bad one.
 */
#include "game/economy/offers/OffersState.h"

#include <algorithm>
#include <utility>

namespace Tarnwell::Game::Economy {

namespace {

template <class Records>
auto FindId(Records& records, std::string_view id) {
    return std::ranges::find_if(records, [&](const auto& record) { return record.Id == id; });
}

}  // namespace

bool OffersState::Contains(std::string_view id) const {
    return FindId(activeOffers_, id) != activeOffers_.end() ||
           FindId(inactiveOffers_, id) != inactiveOffers_.end() ||
           FindId(completedOffers_, id) != completedOffers_.end();
}

// Does not look for a duplicate id; OffersManager::Init asks Contains first.
void OffersState::AddOffer(InactiveOfferSaveData offer) {
    inactiveOffers_.push_back(std::move(offer));
}

void OffersState::CompleteOfferTrigger(std::size_t offer, std::size_t trigger) {
    InactiveOfferSaveData& record = inactiveOffers_.at(offer);
    record.CompleteTrigger(record.Triggers.at(trigger));
    SetChanged(true);
}

void OffersState::ActivateOffer(std::size_t offer, float time, bool repeatable) {
    // The id is moved out before the erase destroys the record.
    std::string id = std::move(inactiveOffers_.at(offer).Id);
    inactiveOffers_.erase(inactiveOffers_.begin() + static_cast<std::ptrdiff_t>(offer));
    activeOffers_.emplace_back(std::move(id), time, repeatable);
    SetChanged(true);
}

void OffersState::RepeatOffer(std::size_t offer, float cooldown) {
    std::string id = std::move(activeOffers_.at(offer).Id);
    activeOffers_.erase(activeOffers_.begin() + static_cast<std::ptrdiff_t>(offer));
    // Already triggered and without triggers, so events pass it by and its cooldown alone starts
    // it again.
    inactiveOffers_.emplace_back(std::move(id), cooldown, true,
                                 std::vector<std::shared_ptr<ZazeZode::Game::IOfferTrigger>>{});
    SetChanged(true);
}

// The id is read again after the erase, so it must not refer to the Id of the record being
// removed.
bool OffersState::CompletedOffer(const std::string& id) {
    if (auto active = FindId(activeOffers_, id); active != activeOffers_.end()) {
        activeOffers_.erase(active);
    } else if (auto inactive = FindId(inactiveOffers_, id); inactive != inactiveOffers_.end()) {
        inactiveOffers_.erase(inactive);
    } else {
        // An offer that has already ended comes here, so it gets no second record.
        return false;
    }
    completedOffers_.emplace_back(id);
    SetChanged(true);
    return true;
}

// The time may be zero or less: Tick stores it first and tests it afterwards.
void OffersState::SetTimeOffer(std::size_t activeOffer, float time) {
    activeOffers_.at(activeOffer).SetTime(time);
    SetChanged(true);
}

void OffersState::SetCooldownOffer(std::size_t inactiveOffer, float cooldown) {
    inactiveOffers_.at(inactiveOffer).SetTime(cooldown);
    SetChanged(true);
}

}  // namespace Tarnwell::Game::Economy
