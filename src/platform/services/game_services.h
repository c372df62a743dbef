#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/core/service.h"
#include "platform/scene/ref.h"

namespace qm {

class GameServicesView;

/// Stands in for a platform's game services: it keeps achievements and best scores in a file of the data folder, and
/// shows them through the prefab "game_services_view". Answers come on the next frame.
class GameServices : public Service<GameServices> {
public:
    enum class ConnectionResult { Success, ServiceDisabled };
    struct LoadResult {
        bool succeeded = true;
        std::string message;
    };

    /// Without a folder it keeps nothing beyond the run.
    explicit GameServices(const std::filesystem::path& dataFolder);

    void connect(std::function<void(ConnectionResult)> answer);
    /// Fails, once, when the stored records were damaged and had to be started afresh.
    void loadLeaderboards(std::function<void(const LoadResult&)> answer);

    /// The first unlock of an achievement shows a toast.
    void unlockAchievement(const std::string& id);
    bool isUnlocked(const std::string& id) const { return unlocked.contains(id); }
    /// Keeps the best score of each board. One without an id is dropped.
    void submitScore(const std::string& board, int score);
    std::optional<int> bestScore(const std::string& board) const;

    void showAchievements();
    void showLeaderboards();
    void showDialog(const std::string& title, const std::string& text);

    /// Off, it refuses connections, like a device without such services.
    bool available = true;

private:
    void load();
    void save() const;
    GameServicesView& view();

    std::filesystem::path file;
    std::set<std::string> unlocked;
    std::map<std::string, int> scores;
    bool wasDamaged = false;
    Ref<GameServicesView> shownView;
};

inline GameServices& gameServices() {
    return GameServices::get();
}

}  // namespace qm
