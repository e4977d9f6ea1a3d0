#pragma once
// The store orders whose goods were granted, by transaction id, so an order the store
// delivers again is confirmed without being granted twice. Kept in a JSON file of the data
// folder, replaced atomically on every addition; a damaged file is reported and read as
// empty. Without a files manager the ids live in memory only.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "common/utils/AsyncResult.h"
#include "core/files/IFilesManager.h"

namespace ZazeZode::Modules::Purchasing {

class GrantedTransactions {
public:
    static constexpr const char* DefaultFileName = "purchasing/granted.json";

    explicit GrantedTransactions(std::shared_ptr<Core::IFilesManager> files = nullptr,
                                 std::string fileName = DefaultFileName);

    // Reads the file once the files manager knows its data folder; later calls do nothing.
    void Load();
    bool Contains(std::string_view transactionId) const;
    // A failure to write is returned; the id is kept in memory either way.
    Common::Utils::AsyncResult<> Add(const std::string& transactionId);

private:
    std::string Path() const;

    std::shared_ptr<Core::IFilesManager> files_;
    std::string fileName_;
    std::set<std::string, std::less<>> ids_;
    bool loaded_ = false;
};

}  // namespace ZazeZode::Modules::Purchasing
