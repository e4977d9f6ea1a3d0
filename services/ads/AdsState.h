#pragma once

#include "common/masked/PLong.h"
#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Ads {

// The ads module's saved state: ads of both kinds watched to their end over the life of the
// save. Only AppendAdsWatchedCount writes it.
class AdsState final : public Core::BaseSavable {
    BUNKER_TYPE("ZazeZode.Modules.Ads", AdsState, "ZazeZode.Modules.Ads")

public:
    std::string SaveKey() const override { return "AdsState"; }

    Common::PLong AdsWatchedCount;

    // One more, and the state is marked changed.
    void AppendAdsWatchedCount() {
        ++AdsWatchedCount;
        SetChanged(true);
    }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("AdsWatchedCount", AdsWatchedCount);
    }
};

}  // namespace ZazeZode::Modules::Ads
