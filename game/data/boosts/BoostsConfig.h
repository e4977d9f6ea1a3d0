#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/boosts/BoostData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Every boost. Init indexes them by id; the first row of an id wins and the index is never
// cleared.
class BoostsConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", BoostsConfig, "ZazeZode.Game")

public:
    BoostsConfig() : BaseConfig("BoostsConfig") {}

    std::vector<std::shared_ptr<BoostData>> Boosts;
    std::string KeysClassName = "BoostKeys";

    std::string ConfigGroup() const override { return "Boosts"; }

    const Core::RowIndex<BoostData>& BoostsDict() const { return boostsDict_; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // A boost by id: Find quietly, Get logging an unknown id.
    std::shared_ptr<BoostData> Find(std::string_view id) const { return boostsDict_.Find(id); }
    std::shared_ptr<BoostData> Get(std::string_view id) const { return boostsDict_.Get(id); }
    std::shared_ptr<BoostData> GetBoost(std::string_view id) const { return Get(id); }

    // Constants named by each boost's Name.
    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Boosts", Boosts);
        fields("KeysClassName", KeysClassName);
    }

private:
    Core::RowIndex<BoostData> boostsDict_{"BoostsConfig", "Boost with id "};
};

}  // namespace ZazeZode::Game
