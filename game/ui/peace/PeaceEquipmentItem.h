#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/data/equipment/PeaceEquipmentType.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/peace/PeaceEquipmentPart.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Peace {

// A card of one stack of bunker equipment, made of parts that each show one side of it. A
// card without a piece is a placeholder. What the parts listen to lives until the card is
// filled again or given back to its pool.
class PeaceEquipmentItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", PeaceEquipmentItem, "Tarnwell.Game")

public:
    using Record = Economy::PeaceEquipmentsManager::Record;

    std::vector<Platform::ComponentRef<PeaceEquipmentPart>> parts;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Nothing happens without a piece. A maxCount of -1 shows the piece's own count.
    void Init(const Record& saveData, int maxCount);
    void Dispose() { disp_.Clear(); }

    // The first part of exactly that class (a subclass does not match), or none.
    template <class T>
    T* GetPart() const {
        for (const auto& ref : parts) {
            PeaceEquipmentPart* part = ref.Get();
            if (part != nullptr && typeid(*part) == typeid(T)) return static_cast<T*>(part);
        }
        return nullptr;
    }

    ZazeZode::Game::PeaceEquipmentType Type() const { return type_; }
    const Record& SaveData() const { return saveData_; }
    std::string Id() const { return saveData_ ? saveData_->Id : std::string(); }
    Platform::CompositeDisposable& Disp() { return disp_; }

private:
    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
    Platform::CompositeDisposable disp_;
    Record saveData_;
    ZazeZode::Game::PeaceEquipmentType type_ = ZazeZode::Game::PeaceEquipmentType::Generator;
};

}  // namespace Tarnwell::Game::UI::Peace
