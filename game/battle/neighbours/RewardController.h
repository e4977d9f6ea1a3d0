#pragma once
// Stand-in of the reward view until the store and reward screens are built: one reward's
// icon, amount and title, read from the configs of its kind (chests, energies, bunker
// equipment); other kinds show their amount only. Subclasses add to InitByReward.

#include <memory>
#include <optional>
#include <string>

#include "core/contracts/economy/IReward.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::Economy {
class EnergyManager;
}

namespace ZazeZode::Game {

class ChestsConfig;
class PeaceEquipmentsConfig;

class RewardController : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Game", RewardController, "ZazeZode.Game")

public:
    Platform::ComponentRef<UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> amountText;
    Platform::ComponentRef<Platform::TextLabel> titleText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // With combineTitleAndAmount the title line reads "<title> <amount>".
    virtual Platform::Task<> InitByReward(
        std::shared_ptr<Adapters::Modules::Economy::IReward> reward, bool combineTitleAndAmount);

    const std::shared_ptr<Adapters::Modules::Economy::IReward>& Reward() const { return reward_; }

private:
    struct Look {
        std::optional<Platform::AssetReference> icon;
        std::string titleKey;
    };
    Look LookOf(const Adapters::Modules::Economy::IReward& reward) const;

    std::shared_ptr<Adapters::Modules::Economy::IRewardsManager> rewards_;
    std::shared_ptr<const ChestsConfig> chests_;
    std::shared_ptr<const PeaceEquipmentsConfig> peace_;
    std::shared_ptr<Tarnwell::Game::Economy::EnergyManager> energies_;
    std::shared_ptr<Adapters::Modules::Economy::IReward> reward_;
};

}  // namespace ZazeZode::Game
