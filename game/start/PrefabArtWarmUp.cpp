#include "game/start/PrefabArtWarmUp.h"

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "platform/json/JsonError.h"
#include "platform/json/JsonText.h"

namespace Tarnwell {

std::vector<std::string> PrefabArtWarmUp::SpritesNamedBy(
    const Platform::AssetCatalogue& catalogue, const std::vector<std::string>& templates) {
    std::vector<std::string> sprites;
    std::set<std::string> seen;
    std::vector<std::string> pending(templates.rbegin(), templates.rend());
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
