/*
 * Fills the two lists, the toast and the dialog from the component's entries and the records in
 * GameServices. open() creates the rows and names each after its entry's id; the show methods use
 * that name to look up the current record at every opening. Toasts go through a queue that one
 * routine at a time works off.
 */
#include "platform/services/game_services_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/audio/audio.h"
#include "platform/scene/type.h"
#include "platform/services/game_services.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/tween.h"

namespace qm {
namespace {

constexpr double TOAST_SECONDS = 3;
constexpr Color UNEARNED_TINT{0.45f, 0.4f, 0.4f, 0.45f};

// The child and its component must both exist, as the result is dereferenced without a check.
template <class T>
T& partOf(const Object& holder, std::string_view name) {
    return *holder.findBelow(name)->get<T>();
}

void present(const GameServicesView::Entry& entry, const Object& holder) {
    partOf<Sprite>(holder, "Icon").setSpriteName(entry.icon);
    partOf<Label>(holder, "Title").setKey(entry.title);
    // "Detail" is optional, so a row or toast may do without it.
    if (holder.findBelow("Detail")) partOf<Label>(holder, "Detail").setKey(entry.detail);
}

}  // namespace

void GameServicesView::Entry::describe(Record<Entry>& record) {
    record.field("id", &Entry::id)
        .field("icon", &Entry::icon)
        .field("title", &Entry::title)
        .field("detail", &Entry::detail);
}

void GameServicesView::ListScreen::describe(Record<ListScreen>& record) {
    record.field("panel", &ListScreen::panel).field("list", &ListScreen::list).field("row", &ListScreen::row);
}

void GameServicesView::describe(Type<GameServicesView>& type) {
    type.field("achievements", &GameServicesView::achievements)
        .field("leaderboards", &GameServicesView::leaderboards)
        .field("achievementsScreen", &GameServicesView::achievementsScreen)
        .field("leaderboardsScreen", &GameServicesView::leaderboardsScreen)
        .field("tally", &GameServicesView::tally)
        .field("toast", &GameServicesView::toast)
        .field("dialog", &GameServicesView::dialog)
        .field("toastSound", &GameServicesView::toastSound)
        .method("closeScreens", &GameServicesView::closeScreens)
        .method("closeDialog", &GameServicesView::closeDialog);
}

std::vector<Ref<Object>> GameServicesView::open(const ListScreen& screen, const std::vector<Entry>& entries) {
    closeScreens();
    // Starts after the rows already there: with 5 entries the first opening makes 5 rows and the
    // next makes none. This relies on the list holding nothing but these rows, in the order of the
    // entries.
    for (std::size_t index = screen.list->childCount(); index < entries.size(); ++index) {
        const Ref<Object> row = instantiate(screen.row, screen.list);
        row->setName(entries[index].id);
        present(entries[index], *row);
    }
    screen.panel->setActive(true);
    return screen.list->children();
}

void GameServicesView::showAchievements() {
    int earned = 0;
    for (const Ref<Object>& row : open(achievementsScreen, achievements)) {
        const bool isEarned = gameServices().isUnlocked(row->name());
        earned += isEarned;
        row->findBelow("Earned")->setActive(isEarned);
        row->findBelow("Locked")->setActive(!isEarned);
        partOf<Sprite>(*row, "Icon").setColor(isEarned ? Color::white() : UNEARNED_TINT);
    }
    // Counts only achievements that have an entry here, such as "3/12"; other unlocked ids do not
    // add to it.
    tally->setText(fmt::format("{}/{}", earned, achievements.size()));
}

void GameServicesView::showLeaderboards() {
    for (const Ref<Object>& row : open(leaderboardsScreen, leaderboards)) {
        const std::optional<int> best = gameServices().bestScore(row->name());
        // The dash sets a board without a score apart from one whose best is 0.
        partOf<Label>(*row, "Score").setText(best ? std::to_string(*best) : "-");
    }
}

void GameServicesView::closeScreens() {
    achievementsScreen.panel->setActive(false);
    leaderboardsScreen.panel->setActive(false);
}

void GameServicesView::showDialog(const std::string& title, const std::string& text) {
    // Takes finished text, whereas present() sets text keys.
    partOf<Label>(*dialog, "Title").setText(title);
    partOf<Label>(*dialog, "Detail").setText(text);
    dialog->setActive(true);
}

void GameServicesView::closeDialog() {
    dialog->setActive(false);
}

void GameServicesView::announce(const std::string& id) {
    const auto entry = std::ranges::find(achievements, id, &Entry::id);
    if (entry == achievements.end()) return;
    // The queue points into `achievements`, so that vector must not change while toasts are
    // waiting.
    toAnnounce.push_back(&*entry);
    // A size of 1 means that the queue was empty and no routine is at work. Otherwise the running
    // one gets to this entry in its turn.
    if (toAnnounce.size() == 1) startRoutine(showToasts());
}

Routine GameServicesView::showToasts() {
    toast->setActive(true);
    // An entry is removed only after its time on screen. Removing it earlier would let announce()
    // find an empty queue and start a second routine over the same toast.
    for (; !toAnnounce.empty(); toAnnounce.pop_front()) {
        present(*toAnnounce.front(), *toast);
        toast->get<Tween>()->restart();
        audio().play(toastSound);
        co_await realSeconds(TOAST_SECONDS);
    }
    toast->setActive(false);
}

}  // namespace qm
