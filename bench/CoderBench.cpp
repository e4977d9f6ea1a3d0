// The state coder on a 1 MB state, each way; the goal is 200 MB/s or more. Beside them the
// same megabyte as eight states coded together, as a save codes them.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/coder/Base64Coder.h"
#include "core/coder/CoderSettings.h"
#include "core/files/LocalFilesSettings.h"
#include "core/modules/LocalFilesModuleConfig.h"

namespace {

using namespace ZazeZode::Core;

// A JSON text of about 1 MB shaped like a saved state: records of numbers, keys and names.
std::string MakeState() {
    std::string state = "{\"slots\":[";
    for (int i = 0; state.size() < (1u << 20); ++i) {
        if (i > 0) state += ',';
        state += "{\"id\":\"3f2a9c4b7d1e4f60a8b5c2d9e0f1a2b" + std::to_string(i % 10) +
                 "\",\"grade\":" + std::to_string(i % 12) + ",\"count\":" + std::to_string(i) +
                 ",\"name\":\"Бункер item\"}";
    }
    return state + "]}";
}

Base64Coder MakeCoder() {
    CoderSettings settings;
    settings.Salt = "project-salt";
    return Base64Coder(std::make_shared<LocalFilesModuleConfig>(LocalFilesSettings{}, settings),
                       settings.BuiltInSalt);
}

void BM_CoderEncode(benchmark::State& state) {
    const Base64Coder coder = MakeCoder();
    const std::string text = MakeState();
    for (auto _ : state) {
        auto encoded = coder.Encode(text);
        benchmark::DoNotOptimize(encoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CoderEncode)->Unit(benchmark::kMillisecond);

void BM_CoderEncodeEight(benchmark::State& state) {
    const Base64Coder coder = MakeCoder();
    const std::string text = MakeState();
    std::vector<std::string_view> states;
    for (std::size_t i = 0; i < 8; ++i)
        states.push_back(std::string_view(text).substr(i * text.size() / 8, text.size() / 8));
    for (auto _ : state) {
        auto encoded = coder.EncodeMany(states);
        benchmark::DoNotOptimize(encoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CoderEncodeEight)->Unit(benchmark::kMillisecond);

void BM_CoderDecode(benchmark::State& state) {
    const Base64Coder coder = MakeCoder();
    const std::string text = MakeState();
    const std::string encoded = coder.Encode(text).Result();
    for (auto _ : state) {
        auto decoded = coder.Decode(encoded);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CoderDecode)->Unit(benchmark::kMillisecond);

}  // namespace
