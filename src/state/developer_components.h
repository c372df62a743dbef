#pragma once

#include "platform/prefs/prefs.h"
#include "platform/scene/component.h"

namespace qm {

/// For developers: wipes the store when its scene starts.
class PrefsDeleter : public Component {
    void onStart() override { prefs().deleteAll(); }
};

/// For developers: marks the place of a browser of the store, which this build does not have.
class TestPrefsBrowser : public Component {};

}  // namespace qm
