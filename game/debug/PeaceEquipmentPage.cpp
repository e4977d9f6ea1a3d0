/*
 * Gives equipment to the manager in two ways: random pieces that match the chosen type and rarity,
 * or a fixed set drawn from the whole config. Both walk the config's entries and pass over those
 * without entity data or equipment info. The equipment screen has a button of its own, so granting
 * the set does not open it. The screen system and the availability manager are looked up at the
 * press and may be absent.
 */
#include "game/debug/PeaceEquipmentPage.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/random/RandomUtils.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "debug/sheet/DebugText.h"
#include "game/data/equipment/PeaceEquipmentInfo.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

namespace {

const std::string kTag = Platform::LogTag("PeaceEquipmentPage");

using ZazeZode::Common::EnumEntry;
using ZazeZode::Game::PeaceEquipmentRarityType;
using ZazeZode::Game::PeaceEquipmentType;

// Pairs each value with its label for the picker; a type not listed here cannot be chosen on the
// page. The array's size must follow the rows: too small does not compile, too large leaves
// default entries at the end.
constexpr std::array<EnumEntry<PeaceEquipmentType>, 4> kTypes = {{
    {PeaceEquipmentType::Generator, "Generator"},
    {PeaceEquipmentType::Drone, "Drone"},
    {PeaceEquipmentType::Turret, "Turret"},
    {PeaceEquipmentType::Car, "Car"},
}};

constexpr std::array<EnumEntry<PeaceEquipmentRarityType>, 4> kRarities = {{
    {PeaceEquipmentRarityType::Common, "Common"},
    {PeaceEquipmentRarityType::Rare, "Rare"},
    {PeaceEquipmentRarityType::Epic, "Epic"},
    {PeaceEquipmentRarityType::Legendary, "Legendary"},
}};

}  // namespace

void PeaceEquipmentPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    equipments_ = resolver.Resolve<Game::Economy::PeaceEquipmentsManager>();
    config_ = resolver.Resolve<ZazeZode::Game::PeaceEquipmentsConfig>();
    // Not owned: the resolver must outlive the page, as the buttons use it later.
    resolver_ = &resolver;
}

Platform::Task<> PeaceEquipmentPage::Initialize() {
    AddNumberField(DebugText("Debug/COUNT"), count_);
    AddNumberField(DebugText("Debug/LEVEL"), level_);
    AddEnumField<PeaceEquipmentType>(kTypes, type_, DebugText("Debug/TYPE"));
    AddEnumField<PeaceEquipmentRarityType>(kRarities, rarity_, DebugText("Debug/RARITY"));
    AddButtonRow({{DebugText("Debug/GIVE"), [this] { Generate(); }}});
    AddButtonRow({{DebugText("Debug/SCREEN_SET"), [this] { GrantSet(); }},
                  {DebugText("Debug/OPEN_SCREEN"), [this] {
                       auto screens = resolver_->ResolveOptional<ZazeZode::Core::IScreenSystem>();
                       // Without a screen system the press does nothing.
                       if (screens) {
                           Platform::Forget(screens->ShowScreen(
                               ZazeZode::Game::ScreenKeys::MainOrder::PeaceEquipment, true));
                       }
                   }}});
    co_return;
}

void PeaceEquipmentPage::Generate() {
    std::vector<std::string> candidates;
    for (const auto& entry : config_->DataList()) {
        if (!entry.EntityData()) continue;
        const auto* info = entry.EntityData()->GetComponent<ZazeZode::Game::PeaceEquipmentInfo>();
        if (info != nullptr && info->RarityType == rarity_ && info->Type == type_) {
            // Ids are gathered rather than entries, as the id is all that adding a piece needs.
            candidates.push_back(entry.EntityData()->Id());
        }
    }
    // Nothing fits the chosen type and rarity, so there is nothing to draw from; leaving here also
    // skips the warning about the count.
    if (candidates.empty()) return;
    // Only the top is limited: 5000 becomes 1000 with a warning, while 0 or -5 stays as it is and
    // the loop below does not run.
    const std::int32_t count = std::min(count_, MaxCount);
    if (count < count_) {
        Platform::Log::Warning(kTag + "Adds " + std::to_string(MaxCount) + " pieces, not " +
                               std::to_string(count_));
    }
    for (std::int32_t piece = 0; piece < count; ++piece) {
        // A new draw for each piece, so three pieces may be three kinds or the same kind repeated.
        if (const auto picked = ZazeZode::Common::RandomUtils::GetRandomItem(candidates)) {
            equipments_->AddEquipment(*picked, 1, level_, 0);
        }
    }
}

void PeaceEquipmentPage::GrantSet() {
    // The types that already have their stack; the first entry of a type in config order receives
    // it.
    std::vector<PeaceEquipmentType> stacked;
    for (const auto& entry : config_->DataList()) {
        if (!entry.EntityData()) continue;
        const auto* info = entry.EntityData()->GetComponent<ZazeZode::Game::PeaceEquipmentInfo>();
        if (info == nullptr) continue;
        // One piece at level 3 for each kind. If A and B are both drones and A comes first, A gets
        // this piece and three more at level 1, while B gets this one alone.
        equipments_->AddEquipment(entry.EntityData()->Id(), 1, 3, 0);
        if (std::find(stacked.begin(), stacked.end(), info->Type) == stacked.end()) {
            stacked.push_back(info->Type);
            equipments_->AddEquipment(entry.EntityData()->Id(), 3, 1, 0);
        }
    }
    // Without the availability manager the pieces are still given, and only the opening of the
    // feature is left out.
    if (auto availability = resolver_->ResolveOptional<Game::Economy::AvailabilityManager>()) {
        availability->OpenFeature(ZazeZode::Game::OpenConditionKeys::PeaceEquipments);
    }
}

}  // namespace Tarnwell::Debug
