#pragma once
// The catalogue that maps addresses and asset GUIDs to files and asset types. Every file of a
// content folder is addressable by its path without extension ("art/panel" is
// art/panel.json); catalogue files add what a path cannot say:
//   {"type": "Sprite",
//    "assets": [{"address": "coin", "guid": "3f1c...", "path": "art/icon_coin.json"}]}
// "type" is the asset type of every file below the catalogue's folder (a deeper catalogue's
// wins); "assets" lists aliases and GUIDs, a row without a type taking its folder's. Paths
// are relative to the content root given when reading. Addresses and GUIDs are each unique; a
// row that repeats one is refused (logged) and the first row stays.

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
    // of rows added, or -1 when the text is not a catalogue at all; folderType receives its
    // "type".
    int AddFromJson(std::string_view text, const std::filesystem::path& contentRoot,
                    std::string* folderType = nullptr);
    int AddFromFile(const std::filesystem::path& file, const std::filesystem::path& contentRoot,
                    std::string* folderType = nullptr);
    // Every "catalogue.json" below the content root, in path order, then every other file by
    // its path (unless a row took that address). Returns the rows added, or -1 when a
    // catalogue file is not one.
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
