#pragma once

#include "platform/scene/component.h"

namespace qm {

/// Keeps the cloud save in step with the stored progress.
class CloudPrefsManager : public Component {
public:
    // TODO(backend): the cloud save itself.
    static Ref<CloudPrefsManager> Instance();

    // Each sends what has changed, when a sync is due.
    void timeChallengeEnd() {}
    void levelBought() {}

    // Told before the stored value changes. None of these is synchronised on its own.
    void setFirstLaunch(bool isFirst) {}
    void setLastVersion(int val) {}
    void setCurrentVersion(int val) {}
    void setFirstVersion(int val) {}
    void setAdsEnabled(bool isEnabled) {}
    void setQuality(int val) {}
    void setDefaultQuality(int val) {}

private:
    static inline Ref<CloudPrefsManager> instance;
};

}  // namespace qm
