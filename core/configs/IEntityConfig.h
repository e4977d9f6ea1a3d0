#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/configs/IConfigData.h"

namespace ZazeZode::Core {

class IEntityConfig {
public:
    virtual ~IEntityConfig() = default;

    // None when no row has the id (logged).
    virtual IConfigData* GetDataById(std::string_view id) const = 0;
    virtual bool TryGetDataById(std::string_view id, IConfigData*& data) const = 0;
    virtual std::vector<IConfigData*> GetDataList() const = 0;
    virtual std::vector<std::string> GetIdList() const = 0;
    // (title, id) entries for pickers, optionally led by ("<none>", "").
    virtual std::vector<std::pair<std::string, std::string>> GetValueDropdownList(
        bool addEmpty) const = 0;
};

}  // namespace ZazeZode::Core
