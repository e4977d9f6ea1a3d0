/*
 * Builds one row per buff key from the buffs of the slotted pieces, then opens the screen. Show
 * walks the used pieces, turns each additional buff into a key, and either adds the buff to the
 * row already held under that key or clones the template row for it. The rows stay in a map that
 * the next Show empties first, so totals never carry over between shows.
 */
#include "game/ui/peace/StatsPeaceEquipmentInfoScreen.h"

#include <utility>

#include "game/ui/peace/BuffInfoItemKeyCreator.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Peace {

void StatsPeaceEquipmentInfoScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("buffItem", buffItem).Required("parent", parent);
    fields.Required("closeButton", closeButton)("emptyState", emptyState);
}

void StatsPeaceEquipmentInfoScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    // Kept as a plain pointer for Show, which passes it to each cloned row, so the resolver has to
    // outlive that use.
    resolver_ = &resolver;
    manager_ = resolver.ResolveOptional<Economy::PeaceEquipmentsManager>();
}

Platform::Task<> StatsPeaceEquipmentInfoScreen::Show(bool fast) {
    // The map holds plain pointers, so the nodes are destroyed through it before it is cleared;
    // clearing first would leave the old rows on screen with nothing pointing to them.
    for (auto& [key, row] : buffInfoItems_) Platform::Destroy(row->GetNode());
    buffInfoItems_.clear();
    SumBuffInfoItem* original = buffItem.Get();
    Platform::Node* rows = parent.Get();
    if (manager_ && original && rows) {
        for (const auto& [type, piece] : manager_->UsedEquipments()) {
            if (!piece) continue;
            const ZazeZode::Game::PeaceEquipmentData* data =
                manager_->GetEquipmentData(piece->DataId);
            const auto* info =
                data ? data->GetComponent<ZazeZode::Game::PeaceEquipmentInfo>() : nullptr;
            if (info == nullptr) continue;
            for (const auto& buff : manager_->GetAdditionalBuffs(*info)) {
                if (!buff) continue;
                const std::string key = BuffInfoItemKeyCreator::CreateKey(*buff);
                // Buffs of different pieces with an equal key share a row: values 0.25 and 0.5 of
                // one percentage kind end as a single row at 75.
                if (auto found = buffInfoItems_.find(key); found != buffInfoItems_.end()) {
                    found->second->Add(*buff);
                    continue;
                }
                Platform::InstantiateParams where;
                where.parent = rows;
                where.resolver = resolver_;
                Platform::Node& copy = Platform::Instantiate(original->GetNode(), where);
                copy.SetActive(true);
                SumBuffInfoItem* row = copy.GetComponent<SumBuffInfoItem>();
                if (row == nullptr) continue;
                // Init adds to buffValue instead of setting it, so a value copied from the
                // template would otherwise be counted in the sum.
                row->buffValue = 0;
                row->Init(*buff);
                buffInfoItems_[key] = row;
            }
        }
    }
    if (Platform::Node* empty = emptyState.Get()) empty->SetActive(buffInfoItems_.empty());
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &StatsPeaceEquipmentInfoScreen::Close);
    }
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
}

void StatsPeaceEquipmentInfoScreen::Close() {
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI::Peace
