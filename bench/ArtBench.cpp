// The game's art at start: every sprite of the shipped content's catalogues, loaded with one
// set of fonts as the sprite loader does. Goal: under 30 ms for all, which the cache of drawn
// art meets ("Cached": every start but the first). Drawing them is measured too: "Cold" opens
// the fonts anew each time (the first start), "Warm" keeps them, with the emoji pictures
// decoded once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/assets/AssetCatalogue.h"
#include "platform/render/ArtCache.h"
#include "platform/render/ArtFonts.h"
#include "platform/render/SpriteAssets.h"

namespace {

using namespace Platform;

std::vector<AssetEntry> Sprites() {
    AssetCatalogue catalogue;
    catalogue.AddFromContent(BUNKER_CONTENT_DIR);
    std::vector<AssetEntry> sprites;
    for (const AssetEntry& entry : catalogue.Entries()) {
        if (entry.Type == "Sprite") sprites.push_back(entry);
    }
    return sprites;
}

void DrawAll(const std::vector<AssetEntry>& sprites, ArtFonts& fonts, ArtCache* cache = nullptr) {
    for (const AssetEntry& entry : sprites) {
        benchmark::DoNotOptimize(LoadSpriteFile(entry.Path, entry.Address, fonts, nullptr, cache));
    }
}

void BM_DrawAllSpritesCold(benchmark::State& state) {
    const std::vector<AssetEntry> sprites = Sprites();
    for (auto _ : state) {
        ArtFonts fonts;
        DrawAll(sprites, fonts);
    }
    state.counters["sprites"] = static_cast<double>(sprites.size());
}
BENCHMARK(BM_DrawAllSpritesCold)->Unit(benchmark::kMillisecond);

void BM_DrawAllSpritesWarm(benchmark::State& state) {
    const std::vector<AssetEntry> sprites = Sprites();
    ArtFonts fonts;
    DrawAll(sprites, fonts);
    for (auto _ : state) DrawAll(sprites, fonts);
    state.counters["sprites"] = static_cast<double>(sprites.size());
}
BENCHMARK(BM_DrawAllSpritesWarm)->Unit(benchmark::kMillisecond);

void BM_LoadAllSpritesCached(benchmark::State& state) {
    const std::vector<AssetEntry> sprites = Sprites();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bunker_bench_art_" + std::to_string(::getpid()));
    {
        ArtFonts fonts;
        ArtCache cache(folder);
        DrawAll(sprites, fonts, &cache);
    }
    for (auto _ : state) {
        ArtFonts fonts;
        ArtCache cache(folder);
        DrawAll(sprites, fonts, &cache);
    }
    std::filesystem::remove_all(folder);
    state.counters["sprites"] = static_cast<double>(sprites.size());
}
BENCHMARK(BM_LoadAllSpritesCached)->Unit(benchmark::kMillisecond);

}  // namespace
