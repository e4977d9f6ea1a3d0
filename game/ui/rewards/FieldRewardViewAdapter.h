/*
 * Declares the adapter that turns a field reward into what a reward view shows, with a config
 * resolved at injection and one entry cached at Init.
 */
#pragma once

#include <memory>
#include <string>

#include "game/data/fields/FieldsConfig.h"
#include "game/data/rewards/FieldReward.h"
#include "game/ui/prices/BaseEconomyEntityViewAdapter.h"

namespace Tarnwell::Game::UI {

// A board field that opens: its icon and its size in the title and description.
class FieldRewardViewAdapter final
    : public BaseEconomyEntityViewAdapter<ZazeZode::Game::FieldReward> {
public:
    static constexpr const char* titleLocalizeKey = "Fields/FIELD_SIZE";
    static constexpr const char* descLocalizeKey = "Fields/FIELD_DESCRIPTION";

    using BaseEconomyEntityViewAdapter::BaseEconomyEntityViewAdapter;

    void Inject(Platform::IObjectResolver& resolver) override;
    void Init() override;
    Platform::AssetReference GetIcon() const override;
    // A field has no amount, so RewardController hides its amount label when it shows title and
    // amount separately.
    std::string GetAmount() const override { return {}; }
    std::string GetCurrentAmount() const override { return {}; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;

private:
    std::shared_ptr<ZazeZode::Game::FieldsConfig> config_;
    // Not owned: the entry comes from config_, which is held beside it, and stays null until Init
    // finds one.
    const ZazeZode::Game::FieldData* data_ = nullptr;
};

}  // namespace Tarnwell::Game::UI
