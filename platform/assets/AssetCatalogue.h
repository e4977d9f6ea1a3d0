#pragma once
// The catalogue that maps addresses and asset GUIDs to files and asset types.
// Filled from catalogue files in the content folder:
//   {"assets": [{"address": "art/panel", "guid": "3f1c...", "path": "art/panel.json",
//                "type": "Sprite"}]}
// Paths are relative to the content root given when reading. Addresses and GUIDs are each
// unique; a row that repeats one is refused (logged) and the first row stays.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetEntry.h"

namespace Platform {

class AssetCatalogue {
public:
    // False (with the reason logged) when the address is empty or the address or the GUID
    // is already taken.
    bool Add(AssetEntry entry);

    // Reads one catalogue text; rows with errors are skipped and logged. Returns the number
    // of rows added, or -1 when the text is not a catalogue at all.
    int AddFromJson(std::string_view text, const std::filesystem::path& contentRoot);
    int AddFromFile(const std::filesystem::path& file, const std::filesystem::path& contentRoot);
    // Every "catalogue.json" below the content root, in path order, so each content area
    // keeps its own list. Returns the rows added, or -1 when a file is not a catalogue.
    int AddFromContent(const std::filesystem::path& contentRoot);

    const AssetEntry* FindByAddress(std::string_view address) const;
    const AssetEntry* FindByGuid(std::string_view guid) const;
    // A load key is a GUID or an address; GUIDs are tried first.
    const AssetEntry* Find(std::string_view key) const;

    std::size_t Size() const { return entries_.size(); }
    const std::vector<AssetEntry>& Entries() const { return entries_; }

private:
    std::vector<AssetEntry> entries_;
    std::unordered_map<std::string, std::size_t> byAddress_;
    std::unordered_map<std::string, std::size_t> byGuid_;
};

}  // namespace Platform
