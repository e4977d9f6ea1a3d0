#pragma once
// Zip archives on libzip: a folder tree packed into one file and unpacked from one, plus
// the in-memory form the save exchange sends. Entry names are UTF-8 with "/" between
// folders; entries are written deflated at level 9, unencrypted, dated now.
//
// Unpacking refuses archives that would write outside the destination: absolute names,
// ".." components, symbolic-link entries, and paths that run through an existing link
// leading out of the folder. Every name is checked before anything is written, and each
// file is written to a temporary sibling first, so a failed entry never leaves half a
// file behind. Archives are written through libzip's temporary file, so a failed pack
// leaves an existing archive as it was. Packing does not follow links inside the folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"

namespace ZazeZode::Common {

struct ZipEntry {
    std::string Name;
    std::vector<std::uint8_t> Content;

    bool operator==(const ZipEntry&) const = default;
};

class ArchiveZip {
public:
    // Bytes of the copy buffer used when extracting.
    static constexpr std::size_t BufferSize = 4096;
    static constexpr std::int64_t ErrorCode = 1;

    // Writes archiveFolderPath/fileName (the folder must exist; it is not created) with
    // every file under folderPath. Success carries the archive's path.
    static Utils::AsyncResult<std::string> Pack(const std::string& fileName,
                                                const std::filesystem::path& folderPath,
                                                const std::filesystem::path& archiveFolderPath);

    // Extracts every file entry into destinationFolderPath (created as needed). A non-empty
    // password is used for encrypted entries. Files extracted before a failure stay.
    static Utils::AsyncResult<> Unpack(const std::filesystem::path& archivePath,
                                       const std::filesystem::path& destinationFolderPath,
                                       const std::string& password = {});

    // The same archive format built in memory, entries in the given order.
    static Utils::AsyncResult<std::vector<std::uint8_t>> PackEntries(
        std::span<const ZipEntry> entries);
    // Every file entry of an archive held in memory, in archive order, names as stored
    // (unchecked: a caller that writes them out checks them first).
    static Utils::AsyncResult<std::vector<ZipEntry>> ReadEntries(
        std::span<const std::uint8_t> archive, const std::string& password = {});
};

}  // namespace ZazeZode::Common
