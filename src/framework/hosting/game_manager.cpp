/*
 * Keeps one component alive across scene changes and publishes it through a service slot that
 * `Wake` fills. Two flows run through it. A rating trip starts in `SetisShowEvalute` and ends at
 * the first focus that comes late enough. The advert switch is fetched by a routine and written to
 * `GameData`.
 */
#include "framework/hosting/game_manager.h"

#include "engine/input/input.h"
#include "engine/system/clock.h"
#include "engine/system/settings_store.h"
#include "engine/system/web.h"
#include "framework/build_settings.h"
#include "framework/guidance/tipmanager.h"
#include "framework/progress/game_data.h"
#include "framework/progress/stored_time.h"

namespace hall {
namespace {

constexpr std::string_view kLeftToRateKey = "intervalTime";
constexpr std::string_view kHasRatedKey = "Evalute";
constexpr int kSecondsToRate = 5;

}  // namespace

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Field("isChild", &GameManager::isChild)
        .Field("txtUrl", &GameManager::txtUrl)
        .Field("projectID", &GameManager::projectID);
}

GameManager::GameManager() {
    const BuildSettings& settings = BuildSettings::Instance();
    isChild = settings.childMode;
    projectID = settings.projectID;
    if (!settings.moreGamesServer.empty()) txtUrl = settings.moreGamesServer + "/MoreGame/test2.php?platform=csj";
}

Ref<GameManager> GameManager::Instance() { return Service<Ref<GameManager>>(); }

void GameManager::Wake() {
    Service<Ref<GameManager>>() = this;
    Self().KeepAcrossScenes();
}

void GameManager::Update() {
    if (Service<Input>().Pressed()) Tipmanager::Instance().HideTip();
}

void GameManager::SetisShowEvalute() {
    // The time goes to the settings store, but the flag lives only in memory, so after a restart a
    // stored time alone counts for nothing.
    Settings().SetString(kLeftToRateKey, FormatStoredTime(WallTime()));
    isshowEvalute = true;
}

void GameManager::OnFocus(bool focused) {
    if (!focused || !isshowEvalute) return;
    const std::optional<DateTime> left = ParseStoredTime(Settings().GetString(kLeftToRateKey));
    // Back after 3 seconds, 3 < 5 leaves the flag up, and a later focus is measured from the same
    // departure.
    if (!left || WallTime().SecondsSince(*left) < kSecondsToRate) return;
    Settings().SetInt(kHasRatedKey, 1);
    isshowEvalute = false;
}

Routine GameManager::SetShowCSJAD() {
    if (txtUrl.empty()) co_return;
    LogDebug(txtUrl);
    const WebRequest request = WebGet(txtUrl);
    while (!request.IsDone()) co_await NextFrame();

    const std::string& reply = request.Response().body;
    LogDebug("CSJAD-------------------", reply);
    // A reply that doesn't begin like JSON, such as an HTML page or an empty body, ends the
    // routine and leaves the switch as it was.
    if (!reply.starts_with('{') && !reply.starts_with('[')) co_return;
    try {
        ReadAdvertSwitch(reply);
    } catch (const Fault& fault) {
        LogWarning("The advert switch at ", txtUrl, " can't be read: ", fault.what());
    }
}

void GameManager::ReadAdvertSwitch(std::string_view reply) const {
    for (const Json& game : Json::Parse(Trim(reply)).Elements()) {
        // The first entry with this id decides, and any text but "1" means off.
        if (game["ProjectID"].AsText() != projectID) continue;
        GameData::Instance().isShowCSJ = game["Switch"].AsText() == "1";
        return;
    }
}

}  // namespace hall
