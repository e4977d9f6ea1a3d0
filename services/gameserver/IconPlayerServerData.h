#pragma once

#include <cstdint>

#include "core/contracts/gameserver/IIconPlayerServerData.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::GameServer {

// A player's icon as the game backend keeps it; sent in a form as its JSON text.
class IconPlayerServerData final : public Core::IIconPlayerServerData {
public:
    using JsonObjectMark = void;

    IconPlayerServerData() = default;
    IconPlayerServerData(std::int32_t type, std::int32_t id) : type_(type), id_(id) {}

    std::int32_t Type() const override { return type_; }
    std::int32_t Id() const override { return id_; }

    void VisitFields(Platform::JsonFields& fields) { fields("t", type_)("id", id_); }

private:
    std::int32_t type_ = 0;
    std::int32_t id_ = -1;
};

}  // namespace ZazeZode::Modules::GameServer
