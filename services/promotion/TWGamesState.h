#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::TWGames {

// When each banner's icon was last fetched (seconds since 1970), by banner id; saved with
// the other states, so fresh icons come from the file cache at the next start.
class TWGamesState final : public Core::BaseSavable {
    BUNKER_TYPE("ZazeZode.Modules.TWGames", TWGamesState, "ZazeZode.Modules.TWGames")

public:
    std::string SaveKey() const override { return "TWGamesState"; }

    const std::map<std::string, std::int64_t>& BannersUpdateTime() const { return times_; }
    void SetBannerUpdateTime(const std::string& id, std::int64_t time) {
        times_[id] = time;
        SetChanged(true);
    }

    void VisitFields(Platform::JsonFields& fields) override { fields("bannersUpdateTime", times_); }

private:
    std::map<std::string, std::int64_t> times_;
};

}  // namespace ZazeZode::Modules::TWGames
