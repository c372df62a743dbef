/*
 * Holds the table of play-time milestones and finds whether the next one has been passed. A
 * milestone is known by its index in the table, which is also the number kept in the preferences.
 * That makes the order of the rows part of the saved data, and correctTimeMillestonesVersion()
 * translates indices saved under an earlier numbering.
 */
#include "analytics/time_milestones.h"

#include <array>

#include "state/prefs_keys_main.h"

namespace qm {

namespace {

struct Milestone {
    int seconds;
    const char* name;
};

// Keep the seconds ascending, since only the next row is ever tested. Inserting or removing a row
// shifts the later indices, and stored milestones would then point at other times.
constexpr auto timeMilestones = std::to_array<Milestone>({
    {300, "0005 min"},   {600, "0010 min"},   {900, "0015 min"},    {1200, "0020 min"},    {1800, "0030 min"},
    {2400, "0040 min"},  {3000, "0050 min"},  {3600, "h: 1h"},      {4800, "h:1h 20 min"}, {6000, "h: 001h 40 min"},
    {7200, "h: 002h"},   {9000, "h: 002,5h"}, {10800, "h: 003h"},   {14400, "h: 004h"},    {21600, "h: 006h"},
    {28800, "h: 008h"},  {36000, "h: 010h"},  {43200, "h: 012h"},   {54000, "h: 015h"},    {72000, "h: 020h"},
    {90000, "h: 025h"},  {108000, "h: 030h"}, {144000, "h: 040h"},  {180000, "h: 050h"},   {216000, "h: 060h"},
    {252000, "h: 070h"}, {288000, "h: 080h"}, {324000, "h: 090h"},  {360000, "h: 100h"},   {432000, "h: 120h"},
    {540000, "h: 150h"}, {720000, "h: 200h"}, {1080000, "h: 300h"}, {1800000, "h: 500h"},  {3600000, "h: 1000h"},
});

}  // namespace

bool TimeMilestones::getNextMilestonePassed(int lastMilestoneAchieved, int timePlayed) {
    // Stops at the last row, index 34 of 35, which has no successor. std::ssize is signed, so
    // comparing it with -1 works as expected.
    if (lastMilestoneAchieved >= std::ssize(timeMilestones) - 1) return false;
    // Tests one milestone per call: from -1 with 1000 seconds played, indices 0, 1 and 2 are
    // passed in turn, and the caller must advance the index each time. Exactly 300 seconds does
    // not yet pass the first.
    return getMilestoneTime(std::max(lastMilestoneAchieved, -1) + 1) < timePlayed;
}

int TimeMilestones::getMilestoneTime(int index) {
    // at() throws std::out_of_range for an index outside the table, including the -1 that stands
    // for no milestone.
    return timeMilestones.at(index).seconds;
}

std::string TimeMilestones::getMilestoneName(int index) {
    return timeMilestones.at(index).name;
}

void TimeMilestones::correctTimeMillestonesVersion() {
    const int lastVersion = PrefsKeysMain::getLastVersion();
    // Acts only on a step from versions 1500 to 1999 up to 2000 or later. It relies on the last
    // version still being the old one, so it must run before that is overwritten.
    if (PrefsKeysMain::getCurrentVersion() < 2000 || lastVersion < 1500 || lastVersion > 1999) return;
    // In the present table the new indices 19, 23 and 28 stand for 20, 50 and 100 hours; other
    // indices stay as they are. The value is read once, so 17 becomes 19 and stops there. A second
    // run under the same versions would move that 19 on to 28.
    switch (PrefsKeysMain::getTimeMilestone()) {
        case 17: return PrefsKeysMain::setTimeMilestone(19);
        case 18: return PrefsKeysMain::setTimeMilestone(23);
        case 19: return PrefsKeysMain::setTimeMilestone(28);
    }
}

}  // namespace qm
