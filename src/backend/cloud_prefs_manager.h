#pragma once

namespace qm {

/// Keeps the cloud save in step with the stored progress.
class CloudPrefsManager {
public:
    // TODO(backend): a scene component that is created on first use and outlives scenes.
    static CloudPrefsManager* Instance() {
        static CloudPrefsManager manager;
        return &manager;
    }

    // Told before the stored value changes. None of these is synchronised on its own.
    void setFirstLaunch(bool isFirst) {}
    void setLastVersion(int val) {}
    void setCurrentVersion(int val) {}
    void setFirstVersion(int val) {}
    void setAdsEnabled(bool isEnabled) {}
    void setQuality(int val) {}
    void setDefaultQuality(int val) {}
};

}  // namespace qm
