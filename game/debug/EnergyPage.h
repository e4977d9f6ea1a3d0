#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/economy/energy/EnergyManager.h"

namespace ZazeZode::Modules::Currency::Debug {

// Sets a chosen energy to an amount, or adds an amount to it (a negative one lowers it),
// whatever its pool; every change is announced as the energy's own are.
class EnergyPage final : public Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/ENERGY";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    // The new amount is worked out in 64 bits and kept within the amounts' 32-bit range.
    void SetEnergy();
    void AddEnergy();

private:
    // Changes the chosen energy to target, clamped; nothing without one.
    void ChangeTo(std::int64_t target);

    std::shared_ptr<Tarnwell::Game::Economy::EnergyManager> energy_;
    std::shared_ptr<const Game::EnergyConfig> config_;
    int energyIndex_ = 0;
    std::int32_t count_ = 100;
};

}  // namespace ZazeZode::Modules::Currency::Debug
