#pragma once
// Clips by asset key from the catalogue, decoded on first use and kept for the run (our
// sounds are small): GetClip decodes on the calling thread, LoadClip on a worker (the music
// takes milliseconds to render). A file that fails is logged once and stays missing. Also
// registers the AudioClip loader of the asset manager for catalogue rows of type "Clip".

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/CompletionSource.h"
#include "platform/audio/IAudioClipProvider.h"

namespace Platform {

class AudioClipLibrary final : public IAudioClipProvider {
public:
    explicit AudioClipLibrary(AssetCatalogue catalogue);
    // A catalogue shared with the asset manager, which never changes it.
    explicit AudioClipLibrary(std::shared_ptr<const AssetCatalogue> catalogue);

    std::shared_ptr<AudioClip> GetClip(std::string_view key) override;
    // Ends on the main thread with the clip GetClip gives for the key (the same object).
    Task<std::shared_ptr<AudioClip>> LoadClip(std::string key) override;
    const AssetCatalogue& Catalogue() const { return *catalogue_; }

    // Reads and decodes one catalogue row; throws std::runtime_error on failure.
    static std::shared_ptr<AudioClip> Load(const AssetEntry& entry);

private:
    using Clips = std::unordered_map<std::string, std::shared_ptr<AudioClip>>;
    // Decodes in flight by key; shared with the workers' replies, which may come back after
    // the library is gone.
    struct Pending {
        Clips clips;
        std::unordered_map<std::string, CompletionSource<std::shared_ptr<AudioClip>>> loads;
    };

    // Keeps the clip (or its absence) and hands it to whoever waits for it.
    static std::shared_ptr<AudioClip> Keep(Pending& state, const std::string& key,
                                           std::shared_ptr<AudioClip> clip);
    static Task<> DecodeOnWorker(std::shared_ptr<Pending> state, std::string key, AssetEntry entry);

    std::shared_ptr<const AssetCatalogue> catalogue_;
    std::shared_ptr<Pending> state_;
};

void RegisterAudioClipLoader(AssetManager& manager);

}  // namespace Platform
