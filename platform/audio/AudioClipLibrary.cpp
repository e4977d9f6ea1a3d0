#include "platform/audio/AudioClipLibrary.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/async/Forget.h"
#include "platform/async/RunOnThreadPool.h"
#include "platform/audio/ClipDecoder.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

constexpr std::size_t kMaxClipFileBytes = 64U << 20U;

void ReportFailure(const std::string& key, const std::exception& failure) {
    Log::Error(LogTag("AudioClipLibrary") + "Clip " + key + " failed: " + failure.what());
}

}  // namespace

AudioClipLibrary::AudioClipLibrary(AssetCatalogue catalogue)
    : AudioClipLibrary(std::make_shared<const AssetCatalogue>(std::move(catalogue))) {}

AudioClipLibrary::AudioClipLibrary(std::shared_ptr<const AssetCatalogue> catalogue)
    : catalogue_(catalogue ? std::move(catalogue) : std::make_shared<const AssetCatalogue>()),
      state_(std::make_shared<Pending>()) {}

std::shared_ptr<AudioClip> AudioClipLibrary::Load(const AssetEntry& entry) {
    std::ifstream file(entry.Path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + entry.Path.string());
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::size_t>(size) > kMaxClipFileBytes) {
        throw std::runtime_error(entry.Path.string() + " is missing or too large");
    }
    file.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!file) throw std::runtime_error("cannot read " + entry.Path.string());
    return DecodeClip(bytes, entry.Address);
}

std::shared_ptr<AudioClip> AudioClipLibrary::Keep(Pending& state, const std::string& key,
                                                  std::shared_ptr<AudioClip> clip) {
    std::shared_ptr<AudioClip> kept = state.clips.emplace(key, std::move(clip)).first->second;
    if (auto load = state.loads.find(key); load != state.loads.end()) {
        CompletionSource<std::shared_ptr<AudioClip>> waiting = std::move(load->second);
        state.loads.erase(load);
        // Resumes the waiters here, which may ask for more clips.
        waiting.TrySetResult(kept);
    }
    return kept;
}

std::shared_ptr<AudioClip> AudioClipLibrary::GetClip(std::string_view key) {
    if (key.empty()) return nullptr;
    std::string text(key);
    auto cached = state_->clips.find(text);
    if (cached != state_->clips.end()) return cached->second;
    std::shared_ptr<AudioClip> clip;
    const AssetEntry* entry = catalogue_->Find(key);
    if (entry == nullptr) {
        Log::Error(LogTag("AudioClipLibrary") + "No clip " + text + " in the catalogue");
    } else {
        try {
            clip = Load(*entry);
        } catch (const std::exception& failure) {
            ReportFailure(text, failure);
        }
    }
    // A decode still running on a worker for this key is overtaken; its result is dropped.
    return Keep(*state_, text, std::move(clip));
}

Task<std::shared_ptr<AudioClip>> AudioClipLibrary::LoadClip(std::string key) {
    if (auto cached = state_->clips.find(key); cached != state_->clips.end()) {
        co_return cached->second;
    }
    const AssetEntry* entry = key.empty() ? nullptr : catalogue_->Find(key);
    // Without workers, or with nothing to decode, the answer is GetClip's at once.
    if (entry == nullptr || MainLoop::TryCurrent() == nullptr) co_return GetClip(key);
    std::shared_ptr<Pending> state = state_;
    auto [load, first] = state->loads.try_emplace(key);
    const CompletionSource<std::shared_ptr<AudioClip>> waiting = load->second;
    if (first) Forget(DecodeOnWorker(state, key, *entry));
    Task<std::shared_ptr<AudioClip>> decoded = waiting.GetTask();
    co_return co_await std::move(decoded);
}

Task<> AudioClipLibrary::DecodeOnWorker(std::shared_ptr<Pending> state, std::string key,
                                        AssetEntry entry) {
    Task<std::shared_ptr<AudioClip>> decoding =
        RunOnThreadPool([entry = std::move(entry)] { return Load(entry); });
    std::shared_ptr<AudioClip> clip;
    try {
        clip = co_await std::move(decoding);
    } catch (const std::exception& failure) {
        ReportFailure(key, failure);
    }
    if (!state->clips.contains(key)) Keep(*state, key, std::move(clip));
}

void RegisterAudioClipLoader(AssetManager& manager) {
    manager.RegisterLoader<AudioClip>({"Clip"},
                                      [](AssetEntry entry) -> Task<std::shared_ptr<AudioClip>> {
                                          co_return AudioClipLibrary::Load(entry);
                                      });
}

}  // namespace Platform
