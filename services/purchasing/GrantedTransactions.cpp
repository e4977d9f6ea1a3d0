/*
 * Keeps the granted order ids in a sorted set, with a JSON file as its copy between runs. Load
 * merges the file into the set, Contains asks the set alone, and Add writes the whole set back.
 * Contains does not load by itself, so ids of earlier runs are known only after Load or Add.
 */
#include "services/purchasing/GrantedTransactions.h"

#include <filesystem>
#include <vector>

#include "core/files/FileErrorCodes.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Purchasing {

namespace {

const std::string kTag = Platform::LogTag("Purchasing");

struct GrantedFile {
    std::vector<std::string> Granted;

    void VisitFields(Platform::JsonFields& fields) { fields("granted", Granted); }
};

}  // namespace

GrantedTransactions::GrantedTransactions(std::shared_ptr<Core::IFilesManager> files,
                                         std::string fileName)
    : files_(std::move(files)), fileName_(std::move(fileName)) {}

std::string GrantedTransactions::Path() const {
    return files_->GetDataPath(fileName_);
}

void GrantedTransactions::Load() {
    if (loaded_ || !files_) return;
    // Set before the read, so a failed or damaged read is not tried again by this object. Without
    // a files manager the flag stays false.
    loaded_ = true;
    Common::Utils::AsyncResult<std::string> text = files_->LoadTextFile(Path());
    if (!text.Success()) {
        // A missing file is normal before the first grant, so it is not logged.
        if (text.ErrorCode() != Core::FileErrorCodes::FileMissing) {
            Platform::Log::Error(kTag + "Cannot read the granted orders: " + text.ErrorMessage());
        }
        return;
    }
    GrantedFile file;
    std::string error;
    if (!Platform::Json::TryPopulate(file, text.Result(), &error)) {
        Platform::Log::Error(kTag + "The granted orders file " + Path() + " is damaged: " + error);
        return;
    }
    ids_.insert(file.Granted.begin(), file.Granted.end());
}

bool GrantedTransactions::Contains(std::string_view transactionId) const {
    return ids_.find(transactionId) != ids_.end();
}

Common::Utils::AsyncResult<> GrantedTransactions::Add(const std::string& transactionId) {
    ids_.insert(transactionId);
    if (!files_) return {};
    // Merges the stored ids before the save below replaces the file; otherwise a first Add without
    // Load would drop the orders of earlier runs.
    Load();
    const std::string path = Path();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (Common::Utils::AsyncResult<> made = files_->CreateDirectory(folder); !made.Success()) {
        return made;
    }
    GrantedFile file{std::vector<std::string>(ids_.begin(), ids_.end())};
    return files_->SecureSaveTextFile(path, Platform::Json::Serialize(file, 2));
}

}  // namespace ZazeZode::Modules::Purchasing
