#pragma once

#include <string>
#include <utility>

namespace Tarnwell::Game::Board {

// What a progress item record is made from; the class of the info picks the record's class.
class BaseProgressItemInfo {
public:
    BaseProgressItemInfo(std::string id, float percentsProgress, int spawnCount)
        : Id(std::move(id)), PercentsProgress(percentsProgress), SpawnCount(spawnCount) {}
    virtual ~BaseProgressItemInfo() = default;

    std::string Id;
    float PercentsProgress;
    int SpawnCount;
};

}  // namespace Tarnwell::Game::Board
