/*
 * Shows one item of a chain as stat rows and as a strip of pictures joined by arrows. The stat
 * rows are wired in beforehand and only switched on or off, while pictures and arrows are copied
 * from templates and remembered. Those remembered copies are removed before a new strip is built
 * and when the component is destroyed.
 */
#include "game/ui/chain/ChainItemInfoController.h"

#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Chain {

using ZazeZode::Game::MergeItemKey;

void ChainItemInfoController::VisitFields(Platform::FieldVisitor& fields) {
    fields("statItems", statItems)("itemTemplate", itemTemplate);
    fields("arrowTemplate", arrowTemplate)("parent", parent);
}

void ChainItemInfoController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
}

void ChainItemInfoController::Init(const ZazeZode::Game::ItemChainData& chain,
                                   const MergeItemKey& key,
                                   const ZazeZode::Game::MergeItemData* parentItem) {
    CreateStats(key);
    CreateItems(chain, key, parentItem);
}

void ChainItemInfoController::CreateStats(const MergeItemKey& key) {
    // Without the service or the item's data the stat list stays empty, and the loop below
    // switches each row off.
    const ZazeZode::Game::MergeItemData* data =
        itemStorageService_ ? itemStorageService_->GetItemData(key.ToString()) : nullptr;
    std::vector<const ZazeZode::Game::IStatsComponent*> stats;
    if (data != nullptr) {
        for (const ZazeZode::Core::IBaseComponent* component : data->GetComponents()) {
            if (const auto* stat =
                    dynamic_cast<const ZazeZode::Game::IStatsComponent*>(component)) {
                stats.push_back(stat);
            }
        }
    }
    for (const auto& ref : statItems) {
        ChainStatController* row = ref.Get();
        if (row == nullptr) continue;
        const ZazeZode::Game::IStatsComponent* match = nullptr;
        for (const auto* stat : stats) {
            if (stat->StatType() == row->Type()) {
                // The first component of a kind wins; a second one of the same kind is not shown.
                match = stat;
                break;
            }
        }
        // The row is switched on before its Init, because Init may hide it again when the
        // component is of another class. In the reverse order such a row would reappear.
        row->GetNode().SetActive(match != nullptr);
        if (match != nullptr) row->Init(*match);
    }
}

void ChainItemInfoController::CreateItems(const ZazeZode::Game::ItemChainData& chain,
                                          const MergeItemKey& key,
                                          const ZazeZode::Game::MergeItemData* parentItem) {
    // The lists below are only appended to, so the old strip has to go first.
    Clear();
    if (parentItem != nullptr) {
        AddPicture(parentItem);
        AddArrow();
    }
    for (const MergeItemKey& grade : chain.Keys) {
        AddPicture(itemStorageService_ ? itemStorageService_->GetItemData(grade.ToString())
                                       : nullptr);
        // Leaving between picture and arrow keeps an arrow from trailing the shown grade. With a
        // parent, grades A, B, C and key B, the strip is parent, arrow, A, arrow, B: three
        // pictures and two arrows.
        if (grade == key) break;
        AddArrow();
    }
}

void ChainItemInfoController::AddPicture(const ZazeZode::Game::MergeItemData* data) {
    Main::UIItemViewController* original = itemTemplate.Get();
    Platform::Node* holder = parent.Get();
    if (original == nullptr || holder == nullptr) return;
    Platform::InstantiateParams params;
    params.parent = holder;
    params.resolver = resolver_;
    Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
    // Switched on by hand, so a template that is kept inactive still gives visible copies.
    copy.SetActive(true);
    auto* picture = copy.GetComponent<Main::UIItemViewController>();
    Platform::Forget(picture->Init(
        data ? data->GetComponent<ZazeZode::Game::MergeItemViewComponent>() : nullptr, true));
    items_.emplace_back(picture);
}

void ChainItemInfoController::AddArrow() {
    Platform::Node* original = arrowTemplate.Get();
    Platform::Node* holder = parent.Get();
    if (original == nullptr || holder == nullptr) return;
    // No resolver here, unlike for pictures: an arrow is a bare node and no component is fetched
    // from it.
    Platform::InstantiateParams params;
    params.parent = holder;
    Platform::Node& copy = Platform::Instantiate(*original, params);
    copy.SetActive(true);
    arrows_.emplace_back(&copy);
}

void ChainItemInfoController::Clear() {
    for (const auto& item : items_) {
        // A copy that is already gone gives null and is skipped.
        if (Main::UIItemViewController* picture = item.Get()) Platform::Destroy(picture->GetNode());
    }
    for (const auto& arrow : arrows_) {
        if (Platform::Node* node = arrow.Get()) Platform::Destroy(*node);
    }
    items_.clear();
    arrows_.clear();
}

}  // namespace Tarnwell::Game::UI::Chain
