#include "platform/skeleton/SkeletonAssets.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonJson.h"

namespace Platform {

namespace {

Task<std::shared_ptr<SkeletonData>> LoadSkeleton(AssetManager* manager, AssetEntry entry) {
    std::shared_ptr<SkeletonData> data = ReadSkeletonFile(entry.Path);
    std::map<std::string, std::shared_ptr<const Sprite>> sprites;
    for (const SlotData& slot : data->slots) {
        for (const SkeletonAttachment& attachment : slot.attachments) {
            if (!attachment.IsPoint()) sprites.emplace(attachment.spriteAddress, nullptr);
        }
    }
    for (auto& [address, sprite] : sprites) {
        AssetHandle<Sprite> handle = manager->LoadAsync<Sprite>(address);
        sprite = co_await handle.Wait();
        if (!sprite) {
            Log::Error(LogTag("SkeletonAssets") + "Skeleton " + entry.Address + ": sprite " +
                       address + " did not load: " + handle.Error());
        }
        // The data keeps the sprite itself; the claim is not needed past the load.
        handle.Release();
    }
    SkeletonJson::BindSprites(*data, [&sprites](const std::string& address) {
        const auto found = sprites.find(address);
        return found == sprites.end() ? nullptr : found->second;
    });
    if (data->name.empty()) data->name = entry.Address;
    co_return data;
}

}  // namespace

std::shared_ptr<SkeletonData> ReadSkeletonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return SkeletonJson::Read(text.str());
}

void RegisterSkeletonLoader(AssetManager& manager) {
    manager.RegisterLoader<SkeletonData>({"Skeleton"}, [&manager](AssetEntry entry) {
        return LoadSkeleton(&manager, std::move(entry));
    });
}

}  // namespace Platform
