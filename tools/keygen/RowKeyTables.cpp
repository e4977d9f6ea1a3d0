// Writes the key tables whose constants name rows of the game's configs, as a key manifest in
// the form of content/keys/keys.json, for GenerateKeyTables.cmake to turn into headers:
//   row_key_tables <source root> <content folder> <manifest to write>
// Every config of the game's design data that owns a key family (it offers UpdateScriptFiles)
// is read from configs/<Key>.json and describes its table, so a row's id is written once, in
// its config; so are the framework's configs whose rows the game names (currencies, tutorials
// and their characters). Every table is the game's: in ZazeZode::Game, under game/data/keys. A
// config without a text gives an empty table. A table may name rows through the names of a table
// made before it (the progress items name theirs by their merge items'). A text that cannot be read
// or does not fit, or a name given twice, is reported and the run fails.

#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/composition/Registry.h"
#include "core/configs/IJsonLoader.h"
#include "core/currency/CurrencyConfig.h"
#include "core/keys/KeyGenerateUtils.h"
#include "core/keys/KeysNameCache.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/tutorial/TutorialRecordTypes.h"
#include "platform/json/JsonValue.h"
#include "tutorial/engine/TutorialPersonsConfig.h"
#include "tutorial/engine/TutorialsConfig.h"
#include "tutorial/module/FrameworkTutorialTypes.h"

namespace {

namespace fs = std::filesystem;
using namespace ZazeZode;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string CppName(std::string_view dotted) {
    std::string name;
    for (char c : dotted) {
        if (c == '.') {
            name += "::";
        } else {
            name += c;
        }
    }
    return name;
}

// Where the kind's own header is: beside the game's kinds, or the framework's.
std::string KindHeader(const fs::path& source, std::string_view kind) {
    for (const char* folder : {"game/data/keys/", "core/keys/"}) {
        const std::string header = folder + std::string(kind) + ".h";
        if (fs::is_regular_file(source / header)) return header;
    }
    throw std::runtime_error("no header of the key kind " + std::string(kind));
}

// Tables made so far, kept for the names cache of the tables made after them.
struct MadeTable {
    std::deque<Core::Key> keys;
    std::deque<std::string> names;
};

Platform::JsonValue Describe(const Core::KeyGenerateData& request, const fs::path& source,
                             std::deque<MadeTable>& made) {
    const Platform::TypeName& kind = request.KeyTypeName();
    Platform::JsonValue table = Platform::JsonValue::object();
    table["className"] = request.ClassName();
    table["namespace"] = "ZazeZode::Game";
    table["kind"] = CppName(kind.nameSpace) + "::" + std::string(kind.name);
    table["kindHeader"] = KindHeader(source, kind.name);
    table["header"] = "game/data/keys/" + request.ClassName() + ".h";
    Platform::JsonValue& entries = table["entries"] = Platform::JsonValue::array();
    MadeTable& names = made.emplace_back();
    for (const auto& [name, id] : request.GetValuesDict()) {
        entries.push_back({{"name", name}, {"guid", id}});
        names.keys.emplace_back(id);
        names.names.push_back(name);
    }
    Core::KeysNameCache::AddTable(request.KeyType(), [&names] {
        Core::KeyTableGroup group;
        for (std::size_t i = 0; i < names.keys.size(); ++i) {
            group.Keys.push_back({names.names[i], &names.keys[i]});
        }
        return group;
    });
    return table;
}

int Run(const fs::path& source, const fs::path& content, const fs::path& out) {
    Core::Registry registry;
    Game::GameDataRegistration::Register(registry);
    // The tutorials' steps and conditions name their records' classes.
    Tarnwell::Game::Data::Tutorial::TutorialRecordTypes::RegisterTypes();
    Modules::Tutorial::TutorialTaskFactory tutorialTasks;
    Modules::Tutorial::TutorialConditionFactory tutorialConditions;
    Modules::Tutorial::FrameworkTutorialTypes::Add(tutorialTasks, tutorialConditions);
    // Registered by their modules in the program; here only for their tables.
    registry.Config<Modules::Currency::CurrencyConfig>()
        .Config<Modules::Tutorial::TutorialsConfig>()
        .Config<Modules::Tutorial::TutorialPersonsConfig>();
    const Core::ConfigSet configs = registry.MakeConfigs();

    std::vector<Core::KeyGenerateData> requests;
    const int handler = Core::KeyGenerateUtils::AddKeyGenerateRequested(
        [&requests](const Core::KeyGenerateData& request) { requests.push_back(request); });
    std::deque<MadeTable> made;
    Platform::JsonValue manifest = {{"tables", Platform::JsonValue::array()}};
    for (const Core::ConfigSet::Entry& entry : configs.Entries()) {
        if (entry.UpdateScriptFiles == nullptr) continue;
        const fs::path text = content / "configs" / (entry.Json->Key() + ".json");
        if (fs::exists(text)) {
            auto* loader = dynamic_cast<Core::IJsonLoader*>(entry.Json.get());
            if (loader == nullptr) throw std::runtime_error(entry.Class.Name + " reads no text");
            try {
                loader->LoadFromJSON(ReadText(text));
            } catch (const std::exception& error) {
                throw std::runtime_error(text.string() + ": " + error.what());
            }
        }
        requests.clear();
        entry.UpdateScriptFiles(entry.Object);
        for (const Core::KeyGenerateData& request : requests) {
            try {
                manifest["tables"].push_back(Describe(request, source, made));
            } catch (const std::exception& error) {
                throw std::runtime_error(text.string() + ": " + error.what());
            }
        }
    }
    Core::KeyGenerateUtils::RemoveKeyGenerateRequested(handler);

    fs::create_directories(out.parent_path());
    const std::string written = manifest.dump(2) + "\n";
    // Unchanged tables leave the file alone, so nothing downstream runs again for them.
    if (!fs::exists(out) || ReadText(out) != written) {
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << written;
        if (!file) throw std::runtime_error("cannot write " + out.string());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: row_key_tables <source root> <content folder> <manifest>\n";
        return 2;
    }
    try {
        return Run(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "row_key_tables: " << error.what() << "\n";
        return 1;
    }
}
