/*
 * Names the fields of a dog's catalogue entry for the record system and keeps its prices and mass
 * within the limits of CharacterClampedData. The record works on the fields themselves, so values
 * that pass through it do not meet the setters' clamps.
 */
#include "economy/catalogue/character_data.h"

#include <algorithm>

#include "character/stats/character_clamped_data.h"
#include "character/stats/shared_record_codec.h"
#include "platform/render/asset_codecs.h"

namespace qm {

using Limits = CharacterClampedData;

void CharacterData::describe(Record<CharacterData>& record) {
    record.field("displayName", &CharacterData::displayName)
        .field("characterPrefab", &CharacterData::characterPrefab)
        .field("scale", &CharacterData::scale)
        .field("hatScale", &CharacterData::hatScale)
        .field("collarScale", &CharacterData::collarScale)
        .field("glassesScale", &CharacterData::glassesScale)
        .field("shoesScale", &CharacterData::shoesScale)
        .field("material", &CharacterData::material)
        .field("gold", &CharacterData::gold)
        .field("gems", &CharacterData::gems)
        .field("stats", &CharacterData::stats)
        .field("attackStats", &CharacterData::attackStats)
        .field("prefsParams", &CharacterData::prefsParams)
        .field("mass", &CharacterData::mass)
        .field("cameraDistance", &CharacterData::cameraDistance)
        .field("lookatHeight", &CharacterData::lookatHeight);
}

// A value out of range is moved to the nearer limit without a warning, so read Gold() back if the
// result matters.
void CharacterData::setGold(int value) {
    gold = std::clamp(value, Limits::minGold, Limits::maxGold);
}

void CharacterData::setGems(int value) {
    gems = std::clamp(value, Limits::minGems, Limits::maxGems);
}

// A mass of 0 means the model's own, but it survives this setter only if the limits include 0.
void CharacterData::setMass(float value) {
    mass = std::clamp(value, Limits::minMass, Limits::maxMass);
}

}  // namespace qm
