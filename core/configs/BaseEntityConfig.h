#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/reactive/SafeTask.h"
#include "common/utils/AsyncResult.h"
#include "common/utils/ErrorCodes.h"
#include "core/configs/BaseConfig.h"
#include "core/configs/IEntityConfig.h"
#include "core/configs/RowIndex.h"
#include "core/keys/Key.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

// A config holding a table of entity rows, filled from {"config": {...}, "data": [...]}:
// "config" overwrites the config's own members, each element of "data" becomes a new row.
// Init indexes the rows by id; lookups run on the main thread after that.
template <class TTitle, class TData, class TComponent>
class BaseEntityConfig : public BaseConfig, public IEntityConfig {
public:
    using BaseConfig::BaseConfig;
    using BaseConfig::LoadFromJSON;

    // The entries in authored order; a load replaces them all.
    const std::vector<TTitle>& DataList() const { return dataList_; }
    std::vector<TTitle>& DataList() { return dataList_; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override {
        Common::Utils::AsyncResult<> base = co_await BaseConfig::Init();
        if (!base.Success()) co_return base;
        co_return IndexRows();
    }

    // A row by id: Find quietly, Get (GetDataById) logging "[<class>] Data with id <id> not
    // found" for an id without row.
    TData* Find(std::string_view id) const { return configDataCache_.Find(id).get(); }
    TData* Get(std::string_view id) const { return GetDataById(id); }

    TData* GetDataById(std::string_view id) const override {
        if (TData* row = Find(id)) return row;
        Platform::Log::Error(Platform::LogTag(ClassName()) + "Data with id " + std::string(id) +
                             " not found");
        return nullptr;
    }
    template <KeyKind K>
    TData* GetDataById(const K& key) const {
        return GetDataById(key.Value() ? std::string_view(*key.Value()) : std::string_view());
    }

    bool TryGetDataById(std::string_view id, IConfigData*& data) const override {
        TData* typed = nullptr;
        const bool found = TryGetDataById(id, typed);
        data = typed;
        return found;
    }
    bool TryGetDataById(std::string_view id, TData*& data) const {
        data = Find(id);
        return data != nullptr;
    }

    // Rows in the order Init indexed them.
    std::vector<IConfigData*> GetDataList() const override {
        return std::vector<IConfigData*>(cacheOrder_.begin(), cacheOrder_.end());
    }
    const std::vector<TData*>& GetTypedDataList() const { return cacheOrder_; }

    std::vector<std::string> GetIdList() const override {
        std::vector<std::string> ids;
        ids.reserve(cacheOrder_.size());
        for (const TData* data : cacheOrder_) ids.push_back(data->Id());
        return ids;
    }

    std::vector<std::pair<std::string, std::string>> GetValueDropdownList(
        bool addEmpty) const override {
        return GetValueDropdownList<std::string>(addEmpty);
    }

    // (title, value) entries; a value of a key kind is built from the row's id.
    template <class V>
    std::vector<std::pair<std::string, V>> GetValueDropdownList(bool addEmpty) const {
        std::vector<std::pair<std::string, V>> result;
        if (addEmpty) result.emplace_back("<none>", V{});
        for (const TTitle& entry : dataList_) {
            const std::string id = entry.EntityData() ? entry.EntityData()->Id() : std::string();
            result.emplace_back(entry.Title(), V(id));
        }
        return result;
    }

    // Components the tools give a new row.
    virtual std::vector<std::shared_ptr<TComponent>> GetDefaultComponents() const { return {}; }
    virtual std::vector<std::shared_ptr<TComponent>> GetOptionalComponents() const { return {}; }

    // The first entry whose row has the id, else none; never logs.
    const TTitle* GetTitleDataById(std::string_view id) const {
        for (const TTitle& entry : dataList_) {
            if (entry.EntityData() && entry.EntityData()->Id() == id) return &entry;
        }
        return nullptr;
    }

    template <class T>
    TData* GetDataWithComponent() const {
        for (const TTitle& entry : dataList_) {
            if (entry.EntityData() && entry.EntityData()->template HasComponent<T>()) {
                return entry.EntityData().get();
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<TData*> GetDataListWithComponent() const {
        std::vector<TData*> result;
        for (const TTitle& entry : dataList_) {
            if (entry.EntityData() && entry.EntityData()->template HasComponent<T>()) {
                result.push_back(entry.EntityData().get());
            }
        }
        return result;
    }

    // Read where the fast parser leaves the text; the few texts it refuses go through a document.
    void LoadFromJSON(std::string_view text) override {
        if (std::optional<Platform::JsonNodeText> parsed = Platform::JsonNodeText::Parse(text)) {
            LoadRows(parsed->Root());
        } else {
            LoadRows(Platform::Json::Parse(text));
        }
    }
    // A text converts to a JSON value too; these keep text arguments on the parsing path.
    void LoadFromJSON(const std::string& text) { LoadFromJSON(std::string_view(text)); }
    void LoadFromJSON(const char* text) { LoadFromJSON(std::string_view(text)); }

    // Parses and builds the rows on a worker thread, which also drops the document: memory is
    // freed by the thread that took it. Only this config is touched there, and nothing reads
    // it before loading ends.
    Platform::Task<> LoadFromJSONAsync(std::string text) override {
        // Named, not built in the co_await operand: g++ 12 would destroy it twice there.
        auto load = [this, text = std::move(text)] { LoadFromJSON(std::string_view(text)); };
        co_await Common::Utils::SafeTask::RunOnThreadPool(std::move(load));
    }

    // Throws Platform::JsonError naming the member at fault; the rows stay as they were then.
    void LoadFromJSON(const Platform::JsonValue& value) { LoadRows(value); }

private:
    template <class In>
    void LoadRows(const In& value) {
        if (!value.is_object())
            throw Platform::JsonError("expected an object with \"config\" and \"data\"");
        const auto config = Platform::JsonDetail::FindMember(value, "config");
        const auto data = Platform::JsonDetail::FindMember(value, "data");
        if (!config || !config->is_object()) {
            throw Platform::JsonError("expected the object \"config\"");
        }
        if (!data || !data->is_array()) {
            throw Platform::JsonError("expected the list \"data\"");
        }
        const Platform::JsonReadOptions options =
            Settings() ? *Settings() : Platform::JsonReadOptions{};
        const Platform::JsonReader reader(options);

        std::vector<TTitle> rows;
        rows.reserve(data->size());
        std::unordered_map<std::string_view, std::size_t, TextHash, std::equal_to<>> seen;
        seen.reserve(data->size());
        std::size_t index = 0;
        Platform::JsonDetail::ForEachItem(*data, [&](const In& item) {
            auto row = std::make_shared<TData>();
            try {
                reader.Read(*row, item);
                if (row->Id().empty()) throw RowError("Id", "a row needs an id");
                auto [previous, added] = seen.emplace(row->Id(), index);
                if (!added) {
                    throw RowError("Id", "the id " + row->Id() + " is already the id of data[" +
                                             std::to_string(previous->second) + "]");
                }
            } catch (Platform::JsonError& error) {
                error.PrependIndex(index);
                error.PrependMember("data");
                throw;
            }
            TTitle entry{};
            entry.SetEntityData(row);
            rows.push_back(std::move(entry));
            ++index;
        });
        try {
            reader.Read(static_cast<IJsonConfig&>(*this), *config);
        } catch (Platform::JsonError& error) {
            error.PrependMember("config");
            throw;
        }
        dataList_ = std::move(rows);
    }

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>()(text);
        }
    };

    static Platform::JsonError RowError(std::string_view member, std::string reason) {
        Platform::JsonError error(std::move(reason));
        error.PrependMember(member);
        return error;
    }

    // The cache is never cleared: rows indexed once stay, also when a later load drops them.
    Common::Utils::AsyncResult<> IndexRows() {
        std::string problems;
        for (std::size_t index = 0; index < dataList_.size(); ++index) {
            const std::shared_ptr<TData>& row = dataList_[index].EntityData();
            if (!row) {
                problems += " entry " + std::to_string(index) + " has no row;";
            } else if (row->Id().empty()) {
                problems += " entry " + std::to_string(index) + " has no id;";
            } else if (!configDataCache_.TryAdd(row->Id(), row)) {
                problems += " the id " + row->Id() + " is used twice;";
            } else {
                cacheOrder_.push_back(row.get());
            }
        }
        if (problems.empty()) return {};
        problems.pop_back();
        std::string message = Platform::LogTag(ClassName()) + "Bad rows:" + problems;
        Platform::Log::Error(message);
        return Common::Utils::AsyncResult<>::Failure(Common::ErrorCodes::JsonDeserialization,
                                                     std::move(message));
    }

    std::vector<TTitle> dataList_;
    RowIndex<TData> configDataCache_;
    std::vector<TData*> cacheOrder_;
};

}  // namespace ZazeZode::Core
