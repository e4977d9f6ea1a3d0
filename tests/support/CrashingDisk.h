#pragma once
// A disk that dies before a chosen change, as a killed process or a power cut would leave
// it. Every change made through the files manager's seam is counted, a flush of several files
// once per file; from the chosen one on, each fails and touches nothing, as if the process
// had been killed there. CutPower then puts the folder back the way a power cut at that
// moment may leave it: only flushed bytes and flushed names stay. A file written but never
// flushed comes back empty, or, in the model that keeps old bytes, as it was last flushed
// (what a file written over in place can show: its new blocks never reached the disk); and a
// name made, renamed or removed in a folder that was not flushed afterwards is undone. A folder's
// names belong to the folder, not to its path: a renamed folder comes back under the name its
// parent last flushed, with the names it last flushed itself.
//
// It models the one folder tree given at construction, whose content counts as flushed. It
// never flushes for real (it only remembers what was flushed), so a test may run many saves.

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/files/FileErrorCodes.h"
#include "core/files/PosixFileWriter.h"

namespace TestSupport {

class CrashingDisk final : public ZazeZode::Core::IFileWriter {
public:
    // What an unflushed write leaves of a file after the power cut.
    enum class Unflushed { Empty, OldBytes };

    explicit CrashingDisk(const std::filesystem::path& root, Unflushed unflushed = Unflushed::Empty)
        : root_(Key(root.string())), unflushed_(unflushed) {
        Scan(root_);
    }

    // Change number n (from 0) and every later one fail; none: the disk never dies.
    void DieBefore(std::optional<std::size_t> n) { dieBefore_ = n; }
    // The changes asked for so far, failed ones included.
    std::size_t Changes() const { return changes_; }

    // The folder as the power cut leaves it; the disk then works again, all of it flushed.
    void CutPower() {
        for (const auto& entry : std::filesystem::directory_iterator(root_)) {
            std::filesystem::remove_all(entry.path());
        }
        std::set<std::size_t> rebuilt;
        Rebuild(root_, RootFolder, rebuilt);
        folders_.clear();
        inodes_.clear();
        Scan(root_);
        dieBefore_.reset();
        changes_ = 0;
    }

    Result Write(const std::string& path, std::string_view bytes, bool durable) override {
        if (Dies()) return Gone(path);
        Result written = real_.Write(path, bytes, false);
        if (!written.Success()) return written;
        Listing* listing = ParentListing(path);
        if (listing == nullptr) return written;
        const std::string name = NameOf(path);
        auto found = listing->find(name);
        std::size_t inode = inodes_.size();
        if (found != listing->end() && !found->second.folder) {
            inode = found->second.inode;
        } else {
            inodes_.emplace_back();
            (*listing)[name] = Entry{false, inode};
        }
        inodes_[inode].bytes = std::string(bytes);
        if (durable) {
            inodes_[inode].flushed = std::string(bytes);
        } else if (unflushed_ == Unflushed::Empty) {
            inodes_[inode].flushed.clear();
        }
        return written;
    }

    Result SyncFiles(const std::vector<std::string>& paths) override {
        for (const std::string& path : paths) {
            if (Dies()) return Gone(path);
            if (const Entry* entry = Find(path); entry && !entry->folder) {
                inodes_[entry->inode].flushed = inodes_[entry->inode].bytes;
            }
        }
        return {};
    }

    Result SyncFolder(const std::string& path) override {
        if (Dies()) return Gone(path);
        if (std::optional<std::size_t> folder = FolderAt(path)) {
            folders_[*folder].flushed = folders_[*folder].live;
        }
        return {};
    }

    Result Rename(const std::string& from, const std::string& to) override {
        if (Dies()) return Gone(to);
        Result renamed = real_.Rename(from, to);
        if (!renamed.Success()) return renamed;
        Listing* source = ParentListing(from);
        Listing* destination = ParentListing(to);
        if (source == nullptr || destination == nullptr) return renamed;
        const Entry entry = source->at(NameOf(from));
        source->erase(NameOf(from));
        (*destination)[NameOf(to)] = entry;
        return renamed;
    }

    Result CreateFolder(const std::string& path) override {
        if (Dies()) return Gone(path);
        Result created = real_.CreateFolder(path);
        if (!created.Success()) return created;
        std::optional<std::size_t> parent = FolderAt(ParentOf(path));
        if (!parent || folders_[*parent].live.contains(NameOf(path))) return created;
        folders_.emplace_back();
        folders_[*parent].live[NameOf(path)] = Entry{true, folders_.size() - 1};
        return created;
    }

    Result Remove(const std::string& path) override {
        if (Dies()) return Gone(path);
        Result removed = real_.Remove(path);
        if (!removed.Success()) return removed;
        if (Listing* listing = ParentListing(path)) listing->erase(NameOf(path));
        return removed;
    }

private:
    static constexpr std::size_t RootFolder = 0;
    struct Entry {
        bool folder = false;
        // Into folders_ for a folder, else into inodes_.
        std::size_t inode = 0;
    };
    using Listing = std::map<std::string, Entry>;
    struct Folder {
        Listing live;
        Listing flushed;
    };
    struct Inode {
        std::string bytes;
        std::string flushed;
    };

    static std::string Key(const std::string& path) {
        std::string key = std::filesystem::path(path).lexically_normal().generic_string();
        while (key.size() > 1 && key.back() == '/') key.pop_back();
        return key;
    }
    static std::string NameOf(const std::string& path) {
        return std::filesystem::path(Key(path)).filename().string();
    }
    // The folder at the path as the process sees it now; none outside the root.
    std::optional<std::size_t> FolderAt(const std::string& path) const {
        const std::string key = Key(path);
        if (key == root_) return RootFolder;
        if (!key.starts_with(root_ + "/")) return std::nullopt;
        std::size_t folder = RootFolder;
        for (const auto& part : std::filesystem::path(key.substr(root_.size() + 1))) {
            const Listing& listing = folders_[folder].live;
            auto found = listing.find(part.string());
            if (found == listing.end() || !found->second.folder) return std::nullopt;
            folder = found->second.inode;
        }
        return folder;
    }
    static std::string ParentOf(const std::string& path) {
        return std::filesystem::path(Key(path)).parent_path().generic_string();
    }
    // Valid until a folder is added.
    Listing* ParentListing(const std::string& path) {
        std::optional<std::size_t> folder = FolderAt(ParentOf(path));
        return folder ? &folders_[*folder].live : nullptr;
    }
    const Entry* Find(const std::string& path) {
        Listing* listing = ParentListing(path);
        if (listing == nullptr) return nullptr;
        auto found = listing->find(NameOf(path));
        return found == listing->end() ? nullptr : &found->second;
    }

    bool Dies() {
        const std::size_t change = changes_++;
        return dieBefore_ && change >= *dieBefore_;
    }
    static Result Gone(const std::string& path) {
        return Result::Failure(ZazeZode::Core::FileErrorCodes::IOError,
                               "[CrashingDisk] The disk is gone: " + path);
    }

    // The folder's content as flushed; gives its index.
    std::size_t Scan(const std::string& path) {
        const std::size_t folder = folders_.size();
        folders_.emplace_back();
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory()) {
                const std::size_t inner = Scan(Key(entry.path().string()));
                folders_[folder].live[name] = Entry{true, inner};
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                inodes_.push_back(Inode{text.str(), text.str()});
                folders_[folder].live[name] = Entry{false, inodes_.size() - 1};
            }
        }
        folders_[folder].flushed = folders_[folder].live;
        return folder;
    }

    void Rebuild(const std::string& path, std::size_t folder, std::set<std::size_t>& rebuilt) {
        // A folder flushed under two names (renamed between two parents) comes back once.
        if (!rebuilt.insert(folder).second) return;
        for (const auto& [name, entry] : folders_[folder].flushed) {
            const std::string inner = path + "/" + name;
            if (entry.folder) {
                std::filesystem::create_directory(inner);
                Rebuild(inner, entry.inode, rebuilt);
            } else {
                std::ofstream(inner, std::ios::binary) << inodes_[entry.inode].flushed;
            }
        }
    }

    std::string root_;
    Unflushed unflushed_;
    std::vector<Folder> folders_;
    std::vector<Inode> inodes_;
    std::optional<std::size_t> dieBefore_;
    std::size_t changes_ = 0;
    ZazeZode::Core::PosixFileWriter real_;
};

}  // namespace TestSupport
