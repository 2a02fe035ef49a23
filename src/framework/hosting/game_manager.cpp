#include "framework/hosting/game_manager.h"

#include "engine/input/input.h"
#include "engine/system/clock.h"
#include "engine/system/settings_store.h"
#include "engine/system/web.h"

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
    isChild = true;
}

Ref<GameManager> GameManager::Instance() { return Service<Ref<GameManager>>(); }

void GameManager::Wake() {
    Service<Ref<GameManager>>() = this;
    Self().KeepAcrossScenes();
}

void GameManager::Update() {
}

void GameManager::SetisShowEvalute() {
    isshowEvalute = true;
}

void GameManager::OnFocus(bool focused) {
    if (!focused || !isshowEvalute) return;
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
    if (!reply.starts_with('{') && !reply.starts_with('[')) co_return;
    try {
        ReadAdvertSwitch(reply);
    } catch (const Fault& fault) {
        LogWarning("The advert switch at ", txtUrl, " can't be read: ", fault.what());
    }
}

void GameManager::ReadAdvertSwitch(std::string_view reply) const {
    for (const Json& game : Json::Parse(Trim(reply)).Elements()) {
        if (game["ProjectID"].AsText() != projectID) continue;
        return;
    }
}

}  // namespace hall
