#pragma once

#include <memory>
#include <string_view>

#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/feats/BaseFeatData.h"
#include "game/data/feats/ItemFeatData.h"
#include "game/economy/feats/IFeatChecker.h"

namespace Tarnwell::Game::Economy {

class FeatsMilestoneManager;
class FeatsMilestoneState;

// The common part of every checker: the feats manager, state and chains, the lookup of a
// feat's goal, and the tests of an event's item against an item feat. A checker asks its
// subclass's InjectServices for the rest of what it reads.
class FeatChecker : public IFeatChecker {
public:
    void Inject(Platform::IObjectResolver& resolver) final;
    bool IsCompatible(ZazeZode::Game::FeatType featType) const override {
        return featType == FeatType();
    }
    // Only the checkers the container holds answer at start.
    bool InitializeCheck(const FeatMilestoneSaveData& /*feat*/) override { return false; }

protected:
    virtual void InjectServices(Platform::IObjectResolver& /*resolver*/) {}

    // The goal of the saved feat in the current tier; none when the tier lacks it.
    const ZazeZode::Game::BaseFeatData* GetData(const FeatMilestoneSaveData& feat) const;
    // The goal as the checker's own kind; none for a goal of another kind.
    template <class Data>
    const Data* GetDataAs(const FeatMilestoneSaveData& feat) const {
        return dynamic_cast<const Data*>(GetData(feat));
    }
    // The feat counts items of a higher grade and itemKey stands, in a chain holding both,
    // at the place of the feat's item or later.
    bool CheckHigherItems(const FeatMilestoneSaveData& feat, std::string_view itemKey) const;
    // The feat's chain (the first chain with its id) lists the kind.
    bool IsChainMatch(const ZazeZode::Game::ItemFeatData& data, std::string_view itemKey) const;
    static bool IsItemMatch(const ZazeZode::Game::ItemFeatData& data, std::string_view itemKey) {
        return data.ItemKey.Equals(itemKey);
    }
    static bool IsAnyOrItem(const ZazeZode::Game::ItemFeatData& data, std::string_view itemKey) {
        return data.AnyItems || IsItemMatch(data, itemKey);
    }
    // What an item feat counts: a higher grade, any item, the feat's item, or, for a chain
    // feat that names no item, an item of the chain.
    bool CountsItem(const FeatMilestoneSaveData& feat, const ZazeZode::Game::ItemFeatData& data,
                    std::string_view itemKey) const;
    void AddProgress(const FeatMilestoneSaveData& feat) const;
    void SetProgress(const FeatMilestoneSaveData& feat, float value) const;

    std::shared_ptr<FeatsMilestoneManager> featsManager_;
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> itemChainsConfig_;
    std::shared_ptr<FeatsMilestoneState> featsState_;
};

}  // namespace Tarnwell::Game::Economy
