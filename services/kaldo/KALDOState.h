#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::KALDO {

// What the player backend's module keeps between runs, in its own file "kaldo.state" (not
// in the save snapshots): the resource archive version and player group last taken over.
class KALDOState final : public Core::BaseSavable {
    BUNKER_TYPE("ZazeZode.Modules.KALDO", KALDOState, "ZazeZode.Modules.KALDO")

public:
    std::string SaveKey() const override { return "KALDOState"; }

    std::int32_t Version() const { return version_; }
    std::int32_t Group() const { return group_; }
    const std::map<std::string, std::string>& LoadConfigs() const { return loadConfigs_; }
    // Never written to the file.
    bool IsFirstLaunch() const { return isFirstLaunch_; }

    void SetVersionAndGroup(std::int32_t version, std::int32_t group) {
        version_ = version;
        group_ = group;
        SetChanged(true);
    }
    void SetConfig(const std::string& key, std::string value) {
        loadConfigs_[key] = std::move(value);
        SetChanged(true);
    }
    void SetIsFirstLaunch(bool value) { isFirstLaunch_ = value; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Version", version_)("Group", group_)("LoadConfigs", loadConfigs_);
    }

private:
    std::int32_t version_ = 0;
    std::int32_t group_ = 0;
    std::map<std::string, std::string> loadConfigs_;
    bool isFirstLaunch_ = false;
};

}  // namespace ZazeZode::Modules::KALDO
