#include "platform/render/SpriteAssets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/async/MainLoop.h"
#include "platform/async/RunOnThreadPool.h"
#include "platform/log/Log.h"
#include "platform/render/Png.h"

namespace Platform {

namespace {

std::shared_ptr<Sprite> SpriteOf(std::string name, ArtCache::Entry entry) {
    std::shared_ptr<Sprite> sprite =
        Sprite::FromImage(std::move(name), std::move(entry.image), entry.border);
    sprite->pivotX = entry.pivotX;
    sprite->pivotY = entry.pivotY;
    return sprite;
}

// The coroutine keeps its own share of the fonts, the cache and the pool, whatever becomes of
// the loader. Pictures read from files stay on the caller: only painting is worth a hop.
Task<std::shared_ptr<Sprite>> LoadSprite(std::shared_ptr<ArtFonts> fonts,
                                         std::shared_ptr<ArtCache> cache,
                                         std::shared_ptr<ArtPaintingPool> pool, AssetEntry entry) {
    if (entry.Path.extension() != ".json") {
        co_return LoadSpriteFile(entry.Path, entry.Address, *fonts, nullptr, cache.get());
    }
    std::shared_ptr<Sprite> sprite;
    if (pool && pool->Enabled() && MainLoop::TryCurrent() != nullptr) {
        const ArtPaintingPool::Ticket ticket(*pool);
        auto paint = [fonts, cache, entry] {
            return LoadSpriteFile(entry.Path, entry.Address, *fonts, nullptr, cache.get());
        };
        // Named, not a temporary of the co_await expression.
        Task<std::shared_ptr<Sprite>> painted = RunOnThreadPool(std::move(paint));
        sprite = co_await std::move(painted);
    } else {
        sprite = LoadSpriteFile(entry.Path, entry.Address, *fonts, nullptr, cache.get());
    }
    // With no painting left in flight, the emoji font (its file mapped, a face for each thread
    // that decoded at once) and the pictures decoded from it are not kept for art that may never
    // come: opening it again and decoding a picture take a few tenths of a millisecond.
    if (!pool || pool->Idle()) fonts->ReleaseEmoji();
    co_return sprite;
}

}  // namespace

std::shared_ptr<Sprite> LoadSpriteFile(const std::filesystem::path& path, std::string name,
                                       ArtFonts& fonts, ArtPaintReport* report, ArtCache* cache) {
    if (path.extension() == ".json") {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + path.string());
        std::ostringstream read;
        read << in.rdbuf();
        const std::string text = read.str();
        const std::uint64_t key = cache != nullptr ? ArtCache::KeyOf(text, fonts) : 0;
        if (cache != nullptr) {
            if (std::optional<ArtCache::Entry> kept = cache->Find(key)) {
                if (report != nullptr) *report = {};
                return SpriteOf(std::move(name), std::move(*kept));
            }
        }
        const ArtDescriptor art = ArtDescriptor::Parse(text);
        ArtPaintReport drawn;
        ArtCache::Entry entry{art.Render(fonts, &drawn), art.border, art.pivotX, art.pivotY};
        // Art that fell back is drawn again next time, when its font may be there.
        if (cache != nullptr && drawn.leftOut.empty()) cache->Store(key, entry);
        if (report != nullptr) {
            *report = std::move(drawn);
        } else {
            for (const ArtPaintReport::LeftOut& gap : drawn.leftOut) {
                if (gap.fontMissing) continue;
                Log::Warning(LogTag("SpriteAssets") + name + ": " + gap.member +
                             " left out: " + gap.reason);
            }
        }
        return SpriteOf(std::move(name), std::move(entry));
    }
    std::string error;
    std::optional<Image> image = ReadPng(path, &error);
    if (!image) throw std::runtime_error(error);
    return Sprite::FromImage(std::move(name), std::move(*image));
}

std::shared_ptr<Sprite> LoadSpriteFile(const std::filesystem::path& path, std::string name) {
    ArtFonts fonts;
    return LoadSpriteFile(path, std::move(name), fonts);
}

void RegisterSpriteLoader(AssetManager& manager, std::shared_ptr<ArtFonts> fonts,
                          std::shared_ptr<ArtCache> cache, std::shared_ptr<ArtPaintingPool> pool) {
    manager.RegisterLoader<Sprite>({"Sprite"}, [fonts = std::move(fonts), cache = std::move(cache),
                                                pool = std::move(pool)](AssetEntry entry) {
        return LoadSprite(fonts, cache, pool, std::move(entry));
    });
}

}  // namespace Platform
