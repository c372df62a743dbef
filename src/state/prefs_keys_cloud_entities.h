/*
 * Pairs each cloud entity's id, and for three of them a changed flag, with callable objects that
 * read and write the entry. The flags and ids are independent: storing an id does not reset a
 * flag, so the caller does both. The download mark differs in that its key is built at run time
 * from the record's name.
 */
#pragma once

#include "state/stored_key.h"

namespace qm {

/// The backend's ids of the cloud-save entities, and whether each has local changes still to be sent.
class PrefsKeysCloudEntities {
public:
    static constexpr StringKey levelsCloudEntityId{"levelsCloudEntityId"};
    static constexpr Getter getLevelsCloudEntityId{levelsCloudEntityId};
    static constexpr Setter setLevelsCloudEntityId{levelsCloudEntityId};

    // The stored text is "levelsEntityChanged", without the "Cloud" of the field's name; the two
    // other changed flags follow the same pattern.
    static constexpr FlagKey levelsCloudEntityChanged{"levelsEntityChanged"};
    static constexpr Getter getlevelsCloudEntityChanged{levelsCloudEntityChanged};
    static constexpr Setter setlevelsCloudEntityChanged{levelsCloudEntityChanged};

    static constexpr StringKey charactersCloudEntityId{"charactersCloudEntityId"};
    static constexpr Getter getCharactersCloudEntityId{charactersCloudEntityId};
    static constexpr Setter setCharactersCloudEntityId{charactersCloudEntityId};

    static constexpr FlagKey charactersCloudEntityChanged{"charactersEntityChanged"};
    static constexpr Getter getCharactersCloudEntityChanged{charactersCloudEntityChanged};
    static constexpr Setter setCharactersCloudEntityChanged{charactersCloudEntityChanged};

    static constexpr StringKey stuffCloudEntityId{"stuffCloudEntityId"};
    static constexpr Getter getStuffCloudEntityId{stuffCloudEntityId};
    static constexpr Setter setStuffCloudEntityId{stuffCloudEntityId};

    static constexpr FlagKey stuffCloudEntityChanged{"stuffEntityChanged"};
    static constexpr Getter getStuffCloudEntityChanged{stuffCloudEntityChanged};
    static constexpr Setter setStuffCloudEntityChanged{stuffCloudEntityChanged};

    // This entity and the next one have an id but no changed flag here.
    static constexpr StringKey playerKeysCloudEntityId{"playerKeysCloudEntityId"};
    static constexpr Getter getPlayerKeysCloudEntityId{playerKeysCloudEntityId};
    static constexpr Setter setPlayerKeysCloudEntityId{playerKeysCloudEntityId};

    static constexpr StringKey multipleABTestsCloudEntityId{"multipleABTestsCloudEntityId"};
    static constexpr Getter getMultipleABTestsCloudEntityId{multipleABTestsCloudEntityId};
    static constexpr Setter setMultipleABTestsCloudEntityId{multipleABTestsCloudEntityId};

    /// The player has signed in, and this record of the account has not been read yet.
    static bool getDownloadOwed(const std::string& record) { return FlagKey{record + "CloudDownloadOwed"}.get(); }
    static void setDownloadOwed(const std::string& record, bool owed) {
        // The suffix must match the one in getDownloadOwed, or a mark set here would not be found.
        // For a record "levels" both use "levelsCloudDownloadOwed".
        FlagKey{record + "CloudDownloadOwed"}.set(owed);
    }
};

}  // namespace qm
