#pragma once

#include <memory>
#include <vector>

namespace Tarnwell::Game::Managers::Battle {

// A constraint on a summon; a summon takes a list of them, the first of each kind counting.
class IGenerationParams {
public:
    virtual ~IGenerationParams() = default;
};

using GenerationParamsList = std::vector<std::shared_ptr<const IGenerationParams>>;

}  // namespace Tarnwell::Game::Managers::Battle
