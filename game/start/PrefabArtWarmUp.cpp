#include "game/start/PrefabArtWarmUp.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "game/data/merge/components/MergeItemViewComponent.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonText.h"

namespace Tarnwell {

std::vector<std::string> PrefabArtWarmUp::SpritesNamedBy(
    const Platform::AssetCatalogue& catalogue, const std::vector<std::string>& templates) {
    std::vector<std::string> sprites;
    std::set<std::string> seen;
    std::vector<std::string> pending;
    for (const std::string& address : templates) {
        const Platform::AssetEntry* entry = catalogue.Find(address);
        if (entry != nullptr && entry->Type == "Sprite") {
            if (seen.insert(entry->Address).second) sprites.push_back(entry->Address);
        } else {
            pending.push_back(address);
        }
    }
    std::reverse(pending.begin(), pending.end());
    std::set<std::string> read;
    while (!pending.empty()) {
        const std::string address = std::move(pending.back());
        pending.pop_back();
        const Platform::AssetEntry* entry = catalogue.Find(address);
        if (entry == nullptr || !read.insert(entry->Address).second) continue;
        std::ifstream in(entry->Path, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        Platform::JsonValue document;
        try {
            document = Platform::JsonText::Parse(text.str());
        } catch (const Platform::JsonError&) {
            continue;  // the template's own load reports it
        }
        std::function<void(const Platform::JsonValue&)> visit =
            [&](const Platform::JsonValue& value) {
                if (value.is_string()) {
                    const Platform::AssetEntry* named =
                        catalogue.Find(value.get_ref<const std::string&>());
                    if (named == nullptr) return;
                    if (named->Type == "Sprite") {
                        if (seen.insert(named->Address).second) sprites.push_back(named->Address);
                    } else if (named->Type == "Prefab") {
                        pending.push_back(named->Address);
                    }
                    return;
                }
                if (value.is_structured()) {
                    for (const Platform::JsonValue& child : value) visit(child);
                }
            };
        visit(document);
    }
    return sprites;
}

std::vector<std::string> PrefabArtWarmUp::BoardArt(const Game::Board::ISlotsManager& slots,
                                                   const Game::Board::IItemStorageService& items) {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    const auto add = [&](const Platform::AssetReference& reference) {
        if (reference.IsSet() && seen.insert(reference.Key()).second) {
            keys.push_back(reference.Key());
        }
    };
    for (const Game::Board::SlotSaveData& slot : slots.FieldSlots()) {
        if (slot.IsEmpty()) continue;
        const Game::Board::ItemSaveData* item = items.GetItem(slot.ItemId());
        const ZazeZode::Game::MergeItemData* data =
            item != nullptr ? items.GetItemData(item->DataId) : nullptr;
        const auto* view = data != nullptr
                               ? data->GetComponent<ZazeZode::Game::MergeItemViewComponent>()
                               : nullptr;
        if (view == nullptr) continue;
        add(view->Asset);
        add(view->ViewController);
        add(view->ItemController);
    }
    return keys;
}

void PrefabArtWarmUp::Start(Platform::AssetManager& assets, Platform::ArtPaintingPool& pool,
                            const std::vector<std::string>& sprites) {
    const bool wasEnabled = pool.Enabled();
    pool.SetEnabled(true);
    for (const std::string& address : sprites) {
        handles_.push_back(assets.LoadAsync<Platform::Sprite>(address));
    }
    pool.SetEnabled(wasEnabled);
}

void PrefabArtWarmUp::Release() {
    for (Platform::AssetHandle<Platform::Sprite>& handle : handles_) handle.Release();
    handles_.clear();
}

}  // namespace Tarnwell
