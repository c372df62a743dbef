#pragma once

#include <memory>

#include "character/stats/attack_stats.h"
#include "character/stats/walking_stats.h"
#include "economy/catalogue/price.h"
#include "platform/render/material.h"
#include "platform/scene/prefab.h"
#include "platform/widgets/names.h"
#include "state/stuff_params.h"

namespace qm {

/// A dog in the catalogue.
struct CharacterData {
    static void describe(Record<CharacterData>& record);

    int Gold() const { return gold; }
    int Gems() const { return gems; }
    float Mass() const { return mass; }
    // These clamp to `CharacterClampedData`.
    void setGold(int value);
    void setGems(int value);
    void setMass(float value);

    Price price() const { return Price::of(gold, gems); }

    TextKey displayName;
    Prefab characterPrefab;
    float scale = 1;
    // The size of accessories on this dog.
    float hatScale = 1;
    float collarScale = 1;
    float glassesScale = 1;
    float shoesScale = 1;
    MaterialPtr material;  ///< the coat; none keeps the model's
    int gold = 0;
    int gems = 0;
    std::shared_ptr<WalkingStatsSerializable> stats = std::make_shared<WalkingStatsSerializable>();
    std::shared_ptr<AttackPlayerStatsSerial> attackStats = std::make_shared<AttackPlayerStatsSerial>();
    StuffParams prefsParams{.type = PrefsKeys::StuffType::Character};
    // Each of these keeps the model's own value when it is 0.
    float mass = 0;
    float cameraDistance = 0;
    float lookatHeight = 0;
};

}  // namespace qm
