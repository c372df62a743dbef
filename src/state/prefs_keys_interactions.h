/*
 * Stores a finished flag and a completion count for each interaction id. The overloads that take a
 * level turn id and level into one longer id through inLevel and call the plain overload, so the
 * key texts are built in one place. Flag and count are separate entries: setting one does not
 * change the other.
 */
#pragma once

#include "state/prefs_keys.h"

namespace qm {

/// Remembers which interactions have been finished and how often, anywhere or in one level.
class PrefsKeysInteractions {
public:
    static bool getInteractionFinished(const std::string& id) { return FlagKey{interactionBase + id}.get(); }
    static bool getInteractionFinished(const std::string& id, const LevelParams& level) {
        return getInteractionFinished(inLevel(id, level));
    }

    static void setInteractionFinished(const std::string& id, bool value) { FlagKey{interactionBase + id}.set(value); }
    static void setInteractionFinished(const std::string& id, bool value, const LevelParams& level) {
        setInteractionFinished(inLevel(id, level), value);
    }

    static int getCompletedCount(const std::string& id, int defaultValue = 0) {
        return IntKey{countKey(id)}.get(defaultValue);
    }
    static int getCompletedCount(const std::string& id, const LevelParams& level, int defaultValue = 0) {
        return getCompletedCount(inLevel(id, level), defaultValue);
    }

    static void setCompletedCount(const std::string& id, int value) { IntKey{countKey(id)}.set(value); }
    static void setCompletedCount(const std::string& id, int value, const LevelParams& level) {
        setCompletedCount(inLevel(id, level), value);
    }

    static void increaseCompletedCount(const std::string& id, int value) { IntKey{countKey(id)}.add(value); }
    // Raises the count of this level only; the count under the bare id needs a call of its own.
    static void increaseCompletedCount(const std::string& id, int value, const LevelParams& level) {
        increaseCompletedCount(inLevel(id, level), value);
    }

private:
    static constexpr const char* interactionBase = "interaction_";
    static constexpr const char* completedCnt = "completedCnt_";

    // "door" is counted under "interaction_completedCnt_door", while its flag is
    // "interaction_door". The parentheses are needed because two C strings cannot be added.
    static std::string countKey(const std::string& id) { return interactionBase + (completedCnt + id); }
    static std::string inLevel(const std::string& id, const LevelParams& level) {
        return id + PrefsKeys::getLevelMainKey(level);
    }
};

}  // namespace qm
