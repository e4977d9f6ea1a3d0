#include "game/board/model/neighbours/BoardStandIns.h"

#include "game/board/model/neighbours/IOffersManager.h"

namespace Tarnwell::Game::Board {

namespace {

class NoOffers final : public IOffersManager {
public:
    void TryActivateOffer(const OfferTriggerInfo&) override {}
};

}  // namespace

void RegisterBoardStandIns(Platform::ContainerBuilder& builder) {
    builder.Register<NoOffers>().As<IOffersManager>();
}

}  // namespace Tarnwell::Game::Board
