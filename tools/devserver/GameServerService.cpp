#include "tools/devserver/GameServerService.h"

#include <httplib.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <utility>

#include "tools/devserver/ServiceForm.h"
#include "tools/devserver/TimeService.h"

namespace DevServer {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t MaxTextLength = 256;

struct Players {
    std::mutex mutex;
    fs::path path;
    std::random_device seed;
    std::mt19937_64 random{seed()};

    // The table as last stored, read from the file by the first request: parsing the whole
    // file again for every request took longer with every player.
    std::optional<nlohmann::json> stored;

    const nlohmann::json& Load() {
        if (!stored) {
            nlohmann::json players = ReadJsonFile(path).value_or(nlohmann::json::object());
            stored = players.is_object() ? std::move(players) : nlohmann::json::object();
        }
        return *stored;
    }
    // Kept only once the file holds it, so that a failed write leaves the table as it was.
    bool Store(nlohmann::json all) {
        if (!WriteJsonFile(path, all)) return false;
        stored = std::move(all);
        return true;
    }
    std::string Hex(int digits) {
        static constexpr char Digits[] = "0123456789abcdef";
        std::string text;
        for (int i = 0; i < digits; ++i) text += Digits[random() % 16];
        return text;
    }
};

// What another player may see of a record.
nlohmann::json Public(const std::string& id, const nlohmann::json& record, std::int64_t now) {
    return {{"player_id", id},
            {"nick", record.value("nick", std::string("Player"))},
            {"country", record.value("country", std::string("unk"))},
            {"icon", record.value("icon", nlohmann::json{{"t", 0}, {"id", -1}})},
            {"score", record.value("score", 0.0)},
            {"time_update", record.value("time_update", std::int64_t{0})},
            {"time", record.value("time", std::int64_t{0})},
            {"curtime", now},
            {"data", record.value("data", nlohmann::json::object())}};
}

bool SignedBy(const httplib::Request& request, const std::string& signedText) {
    const std::string salt = Field(request, "rand_key");
    return salt.size() == 6 && Field(request, "key") == TimeService::Md5(salt + signedText);
}

// A number as the client writes it; none for anything else.
std::optional<double> Number(const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

bool GameServerServiceSettings::Load(const fs::path& contentDir,
                                     GameServerServiceSettings& settings, std::string& error) {
    std::optional<nlohmann::json> section;
    if (!ReadDeploymentSection(contentDir, "game_server", section, error)) return false;
    if (!section) return true;
    try {
        settings.apiPath = ServicePath(section->value("server_url", std::string()), "/gameserver");
        settings.apiKey = section->value("api_key", std::string());
    } catch (const nlohmann::json::exception& failure) {
        error = "game_server: " + std::string(failure.what());
        return false;
    }
    return true;
}

GameServerService::GameServerService(GameServerServiceSettings settings, fs::path dataDir,
                                     std::function<std::int64_t()> clock)
    : settings_(std::move(settings)),
      playersPath_(std::move(dataDir) / "gameserver" / "players.json"),
      clock_(std::move(clock)) {}

void GameServerService::Register(httplib::Server& server) const {
    auto players = std::make_shared<Players>();
    players->path = playersPath_;
    const std::string api = settings_.apiPath + "/player/";

    server.Post(api + "create", [settings = settings_, players, clock = clock_](
                                    const httplib::Request& request, httplib::Response& reply) {
        if (!SignedBy(request, settings.apiKey)) {
            Reply(reply, 403, "player/create", 3, "bad signature");
            return;
        }
        std::lock_guard<std::mutex> lock(players->mutex);
        nlohmann::json all = players->Load();
        std::string id;
        do {
            id = players->Hex(16);
        } while (all.contains(id));
        const std::string privateKey = players->Hex(32);
        all[id] = {{"privk", privateKey}, {"time", clock()}, {"time_update", clock()}};
        if (!players->Store(std::move(all))) {
            Reply(reply, 500, "player/create", 5, "cannot store the player");
            return;
        }
        Reply(reply, 200, "player/create", 0, "", {{"player_id", id}, {"privk", privateKey}});
    });

    server.Post(api + "update", [settings = settings_, players, clock = clock_](
                                    const httplib::Request& request, httplib::Response& reply) {
        const std::string id = Field(request, "Player[player_id]");
        const std::string score = Field(request, "Player[score]");
        std::lock_guard<std::mutex> lock(players->mutex);
        nlohmann::json all = players->Load();
        if (id.empty() || !all.contains(id)) {
            Reply(reply, 404, "player/update", 1, "unknown player");
            return;
        }
        nlohmann::json& record = all[id];
        if (!SignedBy(request,
                      id + score + record.value("privk", std::string()) + settings.apiKey)) {
            Reply(reply, 403, "player/update", 3, "bad signature");
            return;
        }
        const std::optional<double> scoreValue = Number(score);
        const std::optional<double> crystals = Number(Field(request, "Player[crystals]"));
        const std::string nick = Field(request, "Player[nick]");
        const std::string country = Field(request, "Player[country]");
        if (!scoreValue || !crystals || nick.size() > MaxTextLength ||
            country.size() > MaxTextLength) {
            Reply(reply, 400, "player/update", 2, "bad player values");
            return;
        }
        nlohmann::json icon;
        nlohmann::json data = nlohmann::json::object();
        try {
            icon = nlohmann::json::parse(Field(request, "Player[icon]"));
            const std::string dataText = Field(request, "Player[data]");
            if (!dataText.empty()) data = nlohmann::json::parse(dataText);
        } catch (const nlohmann::json::exception&) {
            Reply(reply, 400, "player/update", 2, "Player[icon] or Player[data] is not JSON");
            return;
        }
        record["nick"] = nick;
        record["country"] = country;
        record["icon"] = icon;
        record["score"] = *scoreValue;
        record["crystals"] = *crystals;
        if (!data.empty()) record["data"] = data;
        record["time_update"] = clock();
        if (!players->Store(std::move(all))) {
            Reply(reply, 500, "player/update", 5, "cannot store the player");
            return;
        }
        Reply(reply, 200, "player/update", 0, "", nlohmann::json::object());
    });

    server.Post(api + "getByIds", [players, clock = clock_](const httplib::Request& request,
                                                            httplib::Response& reply) {
        std::lock_guard<std::mutex> lock(players->mutex);
        const nlohmann::json& all = players->Load();
        nlohmann::json found = nlohmann::json::array();
        for (int index = 0;; ++index) {
            const std::string id = Field(request, "player_ids[" + std::to_string(index) + "]");
            if (id.empty()) break;
            if (all.contains(id)) found.push_back(Public(id, all.at(id), clock()));
        }
        Reply(reply, 200, "player/getByIds", 0, "", {{"players", std::move(found)}});
    });
}

}  // namespace DevServer
