#include "platform/audio/AudioClipLibrary.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/audio/ClipDecoder.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

constexpr std::size_t kMaxClipFileBytes = 64U << 20U;

}  // namespace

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

std::shared_ptr<AudioClip> AudioClipLibrary::GetClip(std::string_view key) {
    if (key.empty()) return nullptr;
    std::string text(key);
    auto cached = clips_.find(text);
    if (cached != clips_.end()) return cached->second;
    std::shared_ptr<AudioClip> clip;
    const AssetEntry* entry = catalogue_.Find(key);
    if (entry == nullptr) {
        Log::Error(LogTag("AudioClipLibrary") + "No clip " + text + " in the catalogue");
    } else {
        try {
            clip = Load(*entry);
        } catch (const std::exception& failure) {
            Log::Error(LogTag("AudioClipLibrary") + "Clip " + text + " failed: " + failure.what());
        }
    }
    clips_.emplace(std::move(text), clip);
    return clip;
}

void RegisterAudioClipLoader(AssetManager& manager) {
    manager.RegisterLoader<AudioClip>({"Clip"},
                                      [](AssetEntry entry) -> Task<std::shared_ptr<AudioClip>> {
                                          co_return AudioClipLibrary::Load(entry);
                                      });
}

}  // namespace Platform
