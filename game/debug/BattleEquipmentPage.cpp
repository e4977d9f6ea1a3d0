#include "game/debug/BattleEquipmentPage.h"

#include <array>

#include "debug/sheet/DebugText.h"
#include "game/battle/model/generation/GenerationRarityParams.h"
#include "game/battle/model/generation/GenerationTypeParams.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

namespace {

using Game::Data::Equipments::EquipmentsRarityType;
using Game::Data::Equipments::EquipmentsType;
using ZazeZode::Common::EnumEntry;

constexpr std::array<EnumEntry<EquipmentsType>, 6> kTypes = {{
    {EquipmentsType::Head, "Head"},
    {EquipmentsType::Body, "Body"},
    {EquipmentsType::Foot, "Foot"},
    {EquipmentsType::Hand, "Hand"},
    {EquipmentsType::Melee, "Melee"},
    {EquipmentsType::Range, "Range"},
}};

constexpr std::array<EnumEntry<EquipmentsRarityType>, 8> kRarities = {{
    {EquipmentsRarityType::Common, "Common"},
    {EquipmentsRarityType::Uncommon, "Uncommon"},
    {EquipmentsRarityType::Rare, "Rare"},
    {EquipmentsRarityType::Epic, "Epic"},
    {EquipmentsRarityType::Legendary, "Legendary"},
    {EquipmentsRarityType::Mythical, "Mythical"},
    {EquipmentsRarityType::Mystery, "Mystery"},
    {EquipmentsRarityType::Divine, "Divine"},
}};

}  // namespace

void BattleEquipmentPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    equipments_ = resolver.Resolve<Game::Managers::Battle::EquipmentsManager>();
    screens_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

Platform::Task<> BattleEquipmentPage::Initialize() {
    AddEnumField<EquipmentsType>(kTypes, type_, DebugText("Debug/TYPE"));
    AddEnumField<EquipmentsRarityType>(kRarities, rarityType_, DebugText("Debug/RARITY"));
    AddButtonRow({{DebugText("Debug/GIVE"), [this] { Generate(); }}});
    AddButtonRow({{DebugText("Debug/GEAR_SCREEN"), [this] { OpenEquipments(); }}});
    co_return;
}

void BattleEquipmentPage::Generate() {
    using namespace Game::Managers::Battle;
    GenerationParamsList params{std::make_shared<const GenerationTypeParams>(type_),
                                std::make_shared<const GenerationRarityParams>(rarityType_)};
    equipments_->GenerateEquipment(std::move(params));
    equipments_->SetEquipment();
}

void BattleEquipmentPage::OpenEquipments() {
    if (std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screens_.lock()) {
        Platform::Forget(screens->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::Equipments));
    }
}

}  // namespace Tarnwell::Debug
