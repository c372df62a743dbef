#pragma once

#include <deque>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"
#include "platform/scene/prefab.h"
#include "platform/widgets/names.h"

namespace qm {

class Label;

/// The face of `GameServices`: two lists, a toast and a dialog. A row, the toast and the dialog are filled in through
/// their children "Icon", "Title" and "Detail"; an achievement's row also has "Earned" and "Locked", a board's "Score".
class GameServicesView : public Component {
public:
    /// An achievement or a leaderboard.
    struct Entry {
        static void describe(Record<Entry>& record);

        std::string id;
        SpriteName icon;
        TextKey title;
        TextKey detail;
    };
    struct ListScreen {
        static void describe(Record<ListScreen>& record);

        Ref<Object> panel;
        Ref<Object> list;
        Prefab row;
    };

    static void describe(Type<GameServicesView>& type);

    void showAchievements();
    void showLeaderboards();
    void closeScreens();
    void showDialog(const std::string& title, const std::string& text);
    void closeDialog();
    /// Queues a toast for an achievement.
    void announce(const std::string& id);

private:
    /// Shows a screen with a row for each entry, and returns the rows.
    std::vector<Ref<Object>> open(const ListScreen& screen, const std::vector<Entry>& entries);
    Routine showToasts();

    std::vector<Entry> achievements;
    std::vector<Entry> leaderboards;
    ListScreen achievementsScreen;
    ListScreen leaderboardsScreen;
    Ref<Label> tally;
    Ref<Object> toast;
    Ref<Object> dialog;
    Sound toastSound{"unlock"};

    std::deque<const Entry*> toAnnounce;  // the first is on screen
};

}  // namespace qm
