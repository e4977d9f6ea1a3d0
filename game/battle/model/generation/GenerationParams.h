#pragma once

#include <memory>

#include "game/battle/model/generation/GenerationRarityParams.h"
#include "game/battle/model/generation/GenerationTypeParams.h"
#include "game/battle/model/generation/IGenerationParams.h"

namespace Tarnwell::Game::Managers::Battle {

// A slot and a rarity to summon together; a summon reads them in their list form.
struct GenerationParams {
    GenerationTypeParams TypeParams;
    GenerationRarityParams RarityParams;

    GenerationParamsList ToList() const {
        return {std::make_shared<GenerationTypeParams>(TypeParams),
                std::make_shared<GenerationRarityParams>(RarityParams)};
    }

    bool operator==(const GenerationParams&) const = default;
};

}  // namespace Tarnwell::Game::Managers::Battle
