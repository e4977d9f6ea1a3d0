#pragma once
// Clips by asset key from the catalogue, decoded on first use and kept for the run (our
// sounds are small). A file that fails is logged once and stays missing. Also registers the
// AudioClip loader of the asset manager for catalogue rows of type "Clip".

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetManager.h"
#include "platform/audio/IAudioClipProvider.h"

namespace Platform {

class AudioClipLibrary final : public IAudioClipProvider {
public:
    explicit AudioClipLibrary(AssetCatalogue catalogue) : catalogue_(std::move(catalogue)) {}

    std::shared_ptr<AudioClip> GetClip(std::string_view key) override;
    const AssetCatalogue& Catalogue() const { return catalogue_; }

    // Reads and decodes one catalogue row; throws std::runtime_error on failure.
    static std::shared_ptr<AudioClip> Load(const AssetEntry& entry);

private:
    AssetCatalogue catalogue_;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
};

void RegisterAudioClipLoader(AssetManager& manager);

}  // namespace Platform
