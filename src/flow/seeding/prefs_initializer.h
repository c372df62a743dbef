#pragma once

#include "platform/scene/component.h"

namespace qm {

class MainPrefsInitializer;

/// The pass over the store at every start. It writes what is missing, so it serves the first run, an update that brings
/// new dogs or levels, and any other run alike.
class PrefsInitializer : public Component {
public:
    static void describe(Type<PrefsInitializer>& type);

    /// Call before the catalogues load their stored state.
    void initializeAll();

    void initializeCats();
    void initializeLevels();
    void initializeStuffAll();

private:
    Ref<MainPrefsInitializer> mainPrefsInitializer;
};

}  // namespace qm
