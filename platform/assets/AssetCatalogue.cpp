#include "platform/assets/AssetCatalogue.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/json/JsonError.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("AssetCatalogue");

std::string TextMember(const JsonValue& row, const char* name) {
    const auto found = row.find(name);
    if (found == row.end() || found->is_null()) return {};
    if (!found->is_string()) throw JsonError(std::string("\"") + name + "\" must be a text");
    return found->get<std::string>();
}

}  // namespace

bool AssetCatalogue::Add(AssetEntry entry) {
    if (entry.Address.empty()) {
        Log::Error(kTag + "An asset without an address is refused (" + entry.Path.string() + ")");
        return false;
    }
    if (byAddress_.contains(entry.Address)) {
        Log::Error(kTag + "Address listed twice: " + entry.Address);
        return false;
    }
    if (!entry.Guid.empty() && byGuid_.contains(entry.Guid)) {
        Log::Error(kTag + "GUID listed twice: " + entry.Guid + " (" + entry.Address + ")");
        return false;
    }
    const std::size_t index = entries_.size();
    byAddress_.emplace(entry.Address, index);
    if (!entry.Guid.empty()) byGuid_.emplace(entry.Guid, index);
    entries_.push_back(std::move(entry));
    return true;
}

int AssetCatalogue::AddFromJson(std::string_view text, const std::filesystem::path& contentRoot,
                                std::string* folderType) {
    JsonValue document;
    try {
        document = JsonText::Parse(text);
    } catch (const JsonError& error) {
        Log::Error(kTag + "Not a catalogue: " + error.what());
        return -1;
    }
    if (!document.is_object()) {
        Log::Error(kTag + "Not a catalogue: an object is expected");
        return -1;
    }
    std::string type;
    try {
        type = TextMember(document, "type");
    } catch (const JsonError& error) {
        Log::Error(kTag + "Not a catalogue: " + error.what());
        return -1;
    }
    if (folderType != nullptr) *folderType = type;
    const auto assets = document.find("assets");
    if (assets == document.end()) return 0;
    if (!assets->is_array()) {
        Log::Error(kTag + "Not a catalogue: \"assets\" is an array");
        return -1;
    }
    int added = 0;
    for (std::size_t i = 0; i < assets->size(); ++i) {
        const JsonValue& row = (*assets)[i];
        try {
            if (!row.is_object()) throw JsonError("a row must be an object");
            AssetEntry entry{TextMember(row, "address"), TextMember(row, "guid"),
                             TextMember(row, "path"), TextMember(row, "type")};
            if (entry.Type.empty()) entry.Type = type;
            if (entry.Path.empty()) throw JsonError("\"path\" is missing");
            if (entry.Path.is_relative()) entry.Path = contentRoot / entry.Path;
            if (Add(std::move(entry))) ++added;
        } catch (const JsonError& error) {
            Log::Error(fmt::format("{}Row {} skipped: {}", kTag, i, error.what()));
        }
    }
    return added;
}

int AssetCatalogue::AddFromFile(const std::filesystem::path& file,
                                const std::filesystem::path& contentRoot, std::string* folderType) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(kTag + "Cannot read " + file.string());
        return -1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return AddFromJson(text.str(), contentRoot, folderType);
}

namespace {

// A listed file by its path below the content root, with '\0' between folders while the
// files are sorted and '/' after.
struct ListedFile {
    std::string relative;
    std::filesystem::path path;
};

// Path order, folder by folder: a separator sorts before every other character, so "a/x"
// comes before "a-b" as it does between path objects, without splitting either into parts.
// No name holds '\0', which compares below every other byte.
void SortInPathOrder(std::vector<ListedFile>& files) {
    for (ListedFile& file : files)
        std::replace(file.relative.begin(), file.relative.end(), '/', '\0');
    std::sort(files.begin(), files.end(),
              [](const ListedFile& a, const ListedFile& b) { return a.relative < b.relative; });
    for (ListedFile& file : files)
        std::replace(file.relative.begin(), file.relative.end(), '\0', '/');
}

// Every regular file below the root, as a recursive listing finds them: links to files count,
// links to folders are not followed, hidden folders are walked and hidden files left out.
// Read straight from the folders' records, each path made once: the start lists the whole
// content. Stops at the first folder that does not list.
std::error_code ListContent(const std::string& root, std::vector<ListedFile>& catalogues,
                            std::vector<ListedFile>& files) {
    const std::string base = root.empty() || root.ends_with('/') ? root : root + "/";
    std::vector<std::string> folders{""};  // below the root, each empty or ending in '/'
    while (!folders.empty()) {
        const std::string folder = std::move(folders.back());
        folders.pop_back();
        const std::string at = folder.empty() ? root : base + folder;
        DIR* dir = ::opendir(at.c_str());
        if (dir == nullptr) return {errno, std::system_category()};
        std::error_code error;
        while (true) {
            errno = 0;
            const dirent* entry = ::readdir(dir);
            if (entry == nullptr) {
                if (errno != 0) error = {errno, std::system_category()};
                break;
            }
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            std::string relative = folder + std::string(name);
            bool isFolder = entry->d_type == DT_DIR;
            bool isFile = entry->d_type == DT_REG;
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                const std::string path = base + relative;
                struct stat status {};
                if (entry->d_type == DT_UNKNOWN && ::lstat(path.c_str(), &status) == 0 &&
                    S_ISDIR(status.st_mode)) {
                    isFolder = true;
                } else if (::stat(path.c_str(), &status) == 0) {
                    isFile = S_ISREG(status.st_mode);
                }
            }
            if (isFolder) {
                folders.push_back(std::move(relative) + '/');
                continue;
            }
            if (!isFile || name.front() == '.') continue;
            std::filesystem::path path(base + relative);
            (name == "catalogue.json" ? catalogues : files)
                .push_back(ListedFile{std::move(relative), std::move(path)});
        }
        ::closedir(dir);
        if (error) return error;
    }
    return {};
}

}  // namespace

int AssetCatalogue::AddFromContent(const std::filesystem::path& contentRoot) {
    std::vector<ListedFile> catalogues;
    std::vector<ListedFile> files;
    if (const std::error_code error = ListContent(contentRoot.native(), catalogues, files)) {
        Log::Error(kTag + "Cannot list " + contentRoot.string() + ": " + error.message());
    }
    SortInPathOrder(catalogues);
    SortInPathOrder(files);
    entries_.reserve(entries_.size() + files.size());
    byAddress_.reserve(byAddress_.size() + files.size());

    // The type each catalogued folder gives its files ("" for the root, else ending in '/'),
    // deepest folder first.
    std::vector<std::pair<std::string, std::string>> folderTypes;
    int added = 0;
    bool failed = false;
    for (const ListedFile& file : catalogues) {
        std::string type;
        const int count = AddFromFile(file.path, contentRoot, &type);
        if (count < 0) {
            failed = true;
            continue;
        }
        added += count;
        if (!type.empty()) {
            folderTypes.emplace_back(file.relative.substr(0, file.relative.rfind('/') + 1),
                                     std::move(type));
        }
    }
    std::sort(folderTypes.begin(), folderTypes.end(),
              [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (ListedFile& file : files) {
        // The address is the path without the file's extension.
        std::string address = std::move(file.relative);
        const std::size_t name = address.rfind('/') + 1;
        if (const std::size_t dot = address.rfind('.'); dot != std::string::npos && dot > name) {
            address.resize(dot);
        }
        if (byAddress_.contains(address)) continue;  // a row says more of it
        std::string type;
        for (const auto& [folder, folderType] : folderTypes) {
            if (address.starts_with(folder)) {
                type = folderType;
                break;
            }
        }
        if (Add(AssetEntry{std::move(address), {}, std::move(file.path), std::move(type)})) {
            ++added;
        }
    }
    return failed ? -1 : added;
}

const AssetEntry* AssetCatalogue::FindByAddress(std::string_view address) const {
    const auto found = byAddress_.find(std::string(address));
    return found == byAddress_.end() ? nullptr : &entries_[found->second];
}

const AssetEntry* AssetCatalogue::FindByGuid(std::string_view guid) const {
    const auto found = byGuid_.find(std::string(guid));
    return found == byGuid_.end() ? nullptr : &entries_[found->second];
}

const AssetEntry* AssetCatalogue::Find(std::string_view key) const {
    if (const AssetEntry* entry = FindByGuid(key)) return entry;
    return FindByAddress(key);
}

}  // namespace Platform
