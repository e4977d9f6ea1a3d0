/*
 * Works out which art a start will need and loads it ahead of use. AddSpritesNamedBy turns
 * template addresses into sprite addresses by reading the template files and following the names
 * in them, while BoardArt and ConfigArt collect asset keys from the board's slots and the configs.
 * Start and ReadAhead take such lists of addresses and begin the loads, for sprites and prefabs
 * respectively. Both keep their handles in this object until Release is called.
 */
#include "game/start/PrefabArtWarmUp.h"

#include <algorithm>
#include <optional>
#include <set>

#include "game/data/battle/units/ViewComponent.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/RandomReward.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonStrings.h"
#include "platform/types/FileText.h"

namespace Tarnwell {

// Begins with empty sets, so nothing is remembered between calls. A caller that passes the same
// NamedSprites to AddSpritesNamedBy several times skips what earlier calls have already read or
// found.
std::vector<std::string> PrefabArtWarmUp::SpritesNamedBy(
    const Platform::AssetCatalogue& catalogue, const std::vector<std::string>& templates) {
    NamedSprites named;
    AddSpritesNamedBy(catalogue, templates, named);
    return std::move(named.sprites);
}

// Walks the templates with an explicit stack. The seen set keeps a sprite from being listed twice,
// and the read set stops templates that name each other from looping. For example, if hall names
// sprite s1 and prefab door, and door names s1, s2 and hall, the result is s1, s2: the second s1
// is dropped and hall is not read again.
void PrefabArtWarmUp::AddSpritesNamedBy(const Platform::AssetCatalogue& catalogue,
                                        const std::vector<std::string>& templates,
                                        NamedSprites& named) {
    std::vector<std::string>& sprites = named.sprites;
    std::set<std::string>& seen = named.seen;
    std::set<std::string>& read = named.read;
    std::vector<std::string> pending;
    for (const std::string& address : templates) {
        const Platform::AssetEntry* entry = catalogue.Find(address);
        if (entry != nullptr && entry->Type == "Sprite") {
            // The entry's own Address is stored, not the text asked for, so two texts that find
            // the same entry count once.
            if (seen.insert(entry->Address).second) sprites.push_back(entry->Address);
        } else {
            pending.push_back(address);
        }
    }
    // The stack is taken from the back, so reversing it makes the first requested template the
    // first one read. Templates found on the way go on top and are read before the remaining
    // requested ones.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        const std::string address = std::move(pending.back());
        pending.pop_back();
        const Platform::AssetEntry* entry = catalogue.Find(address);
        if (entry == nullptr || !read.insert(entry->Address).second) continue;
        const std::optional<std::string> text = Platform::ReadFileText(entry->Path);
        if (!text || text->empty()) continue;
        // Every string the visitor passes in is tried as an address. Text the catalogue does not
        // know is dropped, sprites are collected, prefabs and skeletons are queued for reading,
        // and other asset types are ignored.
        const auto name = [&](std::string_view value) {
            const Platform::AssetEntry* named = catalogue.Find(value);
            if (named == nullptr) return;
            if (named->Type == "Sprite") {
                if (seen.insert(named->Address).second) sprites.push_back(named->Address);
            } else if (named->Type == "Prefab" || named->Type == "Skeleton") {
                pending.push_back(named->Address);
            }
        };
        try {
            Platform::VisitJsonStrings(*text, name);
        } catch (const Platform::JsonError&) {
            continue;  // the template's own load reports it
        }
    }
}

// Collects keys in three passes: the items standing on the field, then what those items can drop,
// then their next grades. A key is listed once, at the place where it first turns up, so the order
// of the passes is also the order of the result.
std::vector<std::string> PrefabArtWarmUp::BoardArt(const Game::Board::ISlotsManager& slots,
                                                   const Game::Board::IItemStorageService& items,
                                                   const NextGrade& nextGrade) {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    const auto add = [&](const Platform::AssetReference& reference) {
        if (reference.IsSet() && seen.insert(reference.Key()).second) {
            keys.push_back(reference.Key());
        }
    };
    const auto viewOf = [](const ZazeZode::Game::MergeItemData* data) {
        return data != nullptr ? data->GetComponent<ZazeZode::Game::MergeItemViewComponent>()
                               : nullptr;
    };
    std::vector<const ZazeZode::Game::MergeItemData*> standing;
    for (const Game::Board::SlotSaveData& slot : slots.FieldSlots()) {
        if (slot.IsEmpty()) continue;
        // The way to the view goes from the slot's item id to the saved item, to its data, to the
        // view component, and a gap at any step skips the slot. Two slots with the same data both
        // enter standing; add drops the repeated keys.
        const Game::Board::ItemSaveData* item = items.GetItem(slot.ItemId());
        const ZazeZode::Game::MergeItemData* data =
            item != nullptr ? items.GetItemData(item->DataId) : nullptr;
        const auto* view = viewOf(data);
        if (view == nullptr) continue;
        standing.push_back(data);
        add(view->Asset);
        add(view->ViewController);
        add(view->ItemController);
    }
    // A station's view is made with those of the items it can drop.
    for (const ZazeZode::Game::MergeItemData* data : standing) {
        const auto* rewards = data->GetComponent<ZazeZode::Game::InteractionRewardComponent>();
        if (rewards == nullptr) continue;
        for (const auto& reward : rewards->Rewards) {
            // Only drops inside a RandomReward are followed. A dynamic_cast of a null pointer
            // yields null, so empty reward entries fall through the same checks as rewards of
            // another type.
            const auto* random = dynamic_cast<const ZazeZode::Game::RandomReward*>(reward.get());
            if (random == nullptr) continue;
            for (const auto& entry : random->RandomRewards) {
                const auto* drop =
                    dynamic_cast<const ZazeZode::Game::ItemReward*>(entry.RandomReward.get());
                const auto* view = drop != nullptr
                                       ? viewOf(items.GetItemData(drop->MergeItemKey.ToString()))
                                       : nullptr;
                if (view == nullptr) continue;
                // For a drop only the asset and the view controller are added, without the item
                // controller that a standing item brings.
                add(view->Asset);
                add(view->ViewController);
            }
        }
    }
    // The callback may be empty, which skips this pass, and it may return null for an item, since
    // viewOf passes null through.
    if (nextGrade) {
        for (const ZazeZode::Game::MergeItemData* data : standing) {
            if (const auto* view = viewOf(nextGrade(data)); view != nullptr) {
                add(view->Asset);
                add(view->ViewController);
            }
        }
    }
    return keys;
}

// Each config may be null and then adds nothing. Unlike BoardArt, this does not filter repeats:
// two energies with the same icon put its key in the list twice. The order is the view for the
// given level, the hero's skeleton, then the energy icons.
std::vector<std::string> PrefabArtWarmUp::ConfigArt(
    const ZazeZode::Game::ProgressionConfig* progression, int level,
    const Game::Data::Battle::UnitsConfig* units, const ZazeZode::Game::EnergyConfig* energies) {
    std::vector<std::string> keys;
    if (progression != nullptr) {
        if (const ZazeZode::Game::CatViewData* view = progression->GetCatView(level);
            view != nullptr && view->SkeletonAsset.IsSet()) {
            keys.push_back(view->SkeletonAsset.Key());
        }
    }
    if (const Game::Data::Battle::UnitData* hero =
            units != nullptr ? units->Find(units->HeroId) : nullptr) {
        const auto* view = hero->GetComponent<Game::Data::Battle::ViewComponent>();
        if (view != nullptr && view->SkeletonAsset.IsSet()) {
            keys.push_back(view->SkeletonAsset.Key());
        }
    }
    if (energies != nullptr) {
        for (const ZazeZode::Game::EnergyData* energy : energies->GetTypedDataList()) {
            const auto* description = energy->GetComponent<ZazeZode::Game::DescriptionComponent>();
            if (description != nullptr && description->Icon.IsSet()) {
                keys.push_back(description->Icon.Key());
            }
        }
    }
    return keys;
}

void PrefabArtWarmUp::Start(Platform::AssetManager& assets, Platform::ArtPaintingPool& pool,
                            const std::vector<std::string>& sprites) {
    // The pool is switched on only while the loads are being requested and is then put back as it
    // was, so a pool that was already enabled stays enabled. Nothing is awaited here; the handles
    // are kept while the loads run.
    const bool wasEnabled = pool.Enabled();
    pool.SetEnabled(true);
    for (const std::string& address : sprites) {
        handles_.push_back(assets.LoadAsync<Platform::Sprite>(address));
    }
    pool.SetEnabled(wasEnabled);
}

void PrefabArtWarmUp::ReadAhead(Platform::AssetManager& assets,
                                const std::vector<std::string>& templates) {
    for (const std::string& address : templates) {
        // An address that cannot be loaded as a prefab is passed over, so the list may also hold
        // addresses of other kinds.
        if (assets.CanLoad<Platform::Prefab>(address)) {
            templates_.push_back(assets.LoadAsync<Platform::Prefab>(address));
        }
    }
}

// Clearing the lists after releasing the handles means a second call finds nothing to release, and
// Start or ReadAhead can fill the lists again afterwards.
void PrefabArtWarmUp::Release() {
    for (Platform::AssetHandle<Platform::Sprite>& handle : handles_) handle.Release();
    handles_.clear();
    for (Platform::AssetHandle<Platform::Prefab>& handle : templates_) handle.Release();
    templates_.clear();
}

}  // namespace Tarnwell
