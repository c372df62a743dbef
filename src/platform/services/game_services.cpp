/*
 * Holds unlocked achievements and best scores in memory and writes both to one JSON file after
 * each change. The constructor loads them, and a damaged file leaves a flag that the first
 * loadLeaderboards() reports. Answers are posted to the runtime rather than given inside the call.
 * Everything visible goes through a view that is created on first use.
 */
#include "platform/services/game_services.h"

#include <nlohmann/json.hpp>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/prefab.h"
#include "platform/scene/runtime.h"
#include "platform/services/game_services_view.h"

namespace qm {

GameServices::GameServices(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return;
    file = dataFolder / "game_services.json";
    load();
}

void GameServices::load() {
    const std::optional<std::string> text = readFile(file);
    // Without a readable file both collections stay empty, and this does not count as damage.
    if (!text) return;
    try {
        const auto stored = nlohmann::json::parse(*text);
        stored.at("achievements").get_to(unlocked);
        stored.at("scores").get_to(scores);
    } catch (const nlohmann::json::exception& problem) {
        logWarning("{} is damaged: {}", file.string(), problem.what());
        wasDamaged = true;
        std::error_code ignored;
        // Moved aside so that the next save() does not overwrite the damaged file. A failed rename
        // is ignored.
        std::filesystem::rename(file, file.string() + ".unreadable", ignored);
    }
}

void GameServices::save() const {
    if (file.empty()) return;
    const nlohmann::json stored = {{"achievements", unlocked}, {"scores", scores}};
    if (!writeFile(file, stored.dump(2))) logWarning("Could not write {}", file.string());
}

void GameServices::connect(std::function<void(ConnectionResult)> answer) {
    const ConnectionResult result = available ? ConnectionResult::Success : ConnectionResult::ServiceDisabled;
    // The result is fixed at the time of the call, so a later change of `available` does not alter
    // this answer.
    runtime().post([answer = std::move(answer), result] { answer(result); });
}

void GameServices::loadLeaderboards(std::function<void(const LoadResult&)> answer) {
    LoadResult result;
    if (std::exchange(wasDamaged, false)) result = {false, "Your best scores could not be read, and start afresh."};
    runtime().post([answer = std::move(answer), result] { answer(result); });
}

void GameServices::unlockAchievement(const std::string& id) {
    // A repeated id makes insert() report false, so it causes neither a write nor a toast.
    if (id.empty() || !unlocked.insert(id).second) return;
    save();
    view().announce(id);
}

void GameServices::submitScore(const std::string& board, int score) {
    // An empty optional compares less than any number, so a first score of 0 or -5 is kept. With
    // 40 stored, another 40 changes nothing.
    if (board.empty() || bestScore(board) >= score) return;
    scores[board] = score;
    save();
}

std::optional<int> GameServices::bestScore(const std::string& board) const {
    const auto found = scores.find(board);
    return found == scores.end() ? std::nullopt : std::optional(found->second);
}

void GameServices::showAchievements() {
    view().showAchievements();
}

void GameServices::showLeaderboards() {
    view().showLeaderboards();
}

void GameServices::showDialog(const std::string& title, const std::string& text) {
    view().showDialog(title, text);
}

GameServicesView& GameServices::view() {
    if (!shownView) {
        shownView = instantiate(Prefab{"game_services_view"})->get<GameServicesView>();
        // The view is reused for later calls, so it has to outlast the scene in which it was made.
        shownView->object().keepAcrossScenes();
    }
    return *shownView;
}

}  // namespace qm
