/*
 * Reads a dog's row of words and numbers into a Breed. The row starts with the coat, and after it
 * come ears, tail, eyes and factors in any order. Ears and tails are copied from the tables of
 * kinds here and scaled, and the factors are written through a table of member pointers. What a
 * row leaves out keeps its default.
 */
#include "bake/models/bodies/breed.h"

namespace qm::modelling {
namespace {

using Kinds = std::map<std::string, Appendage>;

// The values go by position into points, flatness, turn, seat and, for `puffy` alone, shag, so the
// order of Appendage's fields matters here. Each point is (z, y, radius) in metres before any
// scaling.
const Kinds EARS = {
    {"floppy",
     {{{-0.015, 0, 0.028}, {0.025, 0.004, 0.04}, {0.055, -0.035, 0.054}, {0.066, -0.09, 0.058}, {0.062, -0.135, 0.038}},
      0.4f,
      {0, 72, 7},
      47}},
    {"pointed",
     {{{0, -0.02, 0.045}, {0, 0.02, 0.052}, {0, 0.055, 0.043}, {0.002, 0.09, 0.026}, {0.006, 0.118, 0.009}},
      0.42f,
      {0, 18, -16},
      38}},
    {"bat",
     {{{0, -0.02, 0.035}, {0, 0.02, 0.048}, {0, 0.06, 0.055}, {0, 0.1, 0.046}, {0.002, 0.13, 0.024}},
      0.33f,
      {0, 15, -28},
      44}},
    {"folded",
     {{{-0.01, -0.02, 0.036}, {0, 0.018, 0.046}, {0.024, 0.04, 0.05}, {0.056, 0.026, 0.04}, {0.074, -0.018, 0.016}},
      0.42f,
      {0, 48, -14},
      42}},
    {"puffy",
     {{{-0.015, 0, 0.025}, {0.03, 0, 0.035}, {0.058, -0.04, 0.05}, {0.07, -0.09, 0.06}, {0.07, -0.125, 0.055}},
      0.68f,
      {0, 88, 0},
      56,
      0.012f}},
    {"round",
     {{{0, -0.015, 0.03}, {0, 0.01, 0.04}, {0, 0.028, 0.04}, {0, 0.044, 0.032}, {0, 0.055, 0.018}},
      0.5f,
      {0, 15, -30},
      44}},
};

// Every outline starts at z = 0.02 and crosses to negative z, so it begins a little on the near
// side of its root. Kinds with shag or a pompom name their fields in order to skip flatness, turn
// and seat, which stay at their defaults.
const Kinds TAILS = {
    {"sabre",
     {{{0.02, -0.01, 0.032},
       {-0.04, 0.025, 0.03},
       {-0.085, 0.075, 0.029},
       {-0.108, 0.135, 0.026},
       {-0.108, 0.19, 0.02},
       {-0.092, 0.235, 0.011}}}},
    {"whip",
     {{{0.02, 0, 0.025},
       {-0.05, 0.005, 0.02},
       {-0.11, 0.015, 0.017},
       {-0.17, 0.04, 0.014},
       {-0.215, 0.08, 0.011},
       {-0.24, 0.13, 0.007}}}},
    {"plume",
     {.points = {{0.02, -0.01, 0.03},
                 {-0.045, 0.015, 0.036},
                 {-0.105, 0.055, 0.052},
                 {-0.15, 0.115, 0.056},
                 {-0.168, 0.18, 0.04},
                 {-0.16, 0.25, 0.009}},
      .shag = 0.024f}},
    {"brush",
     {.points = {{0.02, 0, 0.03},
                 {-0.045, 0.005, 0.036},
                 {-0.11, -0.02, 0.052},
                 {-0.175, -0.055, 0.058},
                 {-0.24, -0.075, 0.042},
                 {-0.32, -0.07, 0.008}},
      .shag = 0.024f}},
    {"curl",
     {{{0.02, -0.01, 0.03},
       {-0.035, 0.04, 0.036},
       {-0.04, 0.105, 0.044},
       {0.01, 0.148, 0.045},
       {0.065, 0.13, 0.036},
       {0.075, 0.08, 0.02}}}},
    {"stub",
     {{{0.02, -0.01, 0.03},
       {-0.005, 0.008, 0.031},
       {-0.02, 0.022, 0.031},
       {-0.032, 0.037, 0.029},
       {-0.04, 0.052, 0.025},
       {-0.045, 0.065, 0.018}}}},
    {"pompom",
     {.points = {{0.02, -0.01, 0.02},
                 {-0.02, 0.025, 0.016},
                 {-0.042, 0.06, 0.014},
                 {-0.058, 0.095, 0.013},
                 {-0.066, 0.13, 0.013},
                 {-0.07, 0.165, 0.013}},
      .pompom = true}},
};

// Maps a word of the row to the field that it sets. A new proportion needs an entry here, or the
// constructor rejects its word.
const std::map<std::string, float Breed::*> FACTORS = {
    {"size", &Breed::size},       {"legs", &Breed::legs},     {"bone", &Breed::bone},     {"length", &Breed::length},
    {"chest", &Breed::chest},     {"waist", &Breed::waist},   {"width", &Breed::width},   {"neck", &Breed::neck},
    {"head", &Breed::head},       {"skull", &Breed::skull},   {"muzzle", &Breed::muzzle}, {"snout", &Breed::snout},
    {"ruff", &Breed::ruff},       {"cheeks", &Breed::cheeks}, {"jowls", &Breed::jowls},   {"beard", &Breed::beard},
    {"pompoms", &Breed::pompoms}, {"skirt", &Breed::skirt},
};

/// Reads `kind [length [thickness]]`.
Appendage readAppendage(Line& line, const Kinds& kinds) {
    // Only peeked at, so that the message can still name the word; it is consumed once it is
    // known.
    const auto kind = kinds.find(line.peek());
    if (kind == kinds.end()) line.fail("there is no such kind as '" + line.peek() + "'");
    line.word();
    const float length = line.atNumber() ? line.positive() : 1;
    // Without a second number the thickness follows the length. `whip 2` turns the last point
    // (-0.24, 0.13, 0.007) into (-0.48, 0.26, 0.014), while `whip 2 1` leaves its radius at 0.007.
    // Shag, flatness and angles are not scaled.
    const float thickness = line.atNumber() ? line.positive() : length;
    Appendage result = kind->second;
    for (Vec3& point : result.points) point *= Vec3(length, length, thickness);
    return result;
}

}  // namespace

// The first word is taken as the coat without a check against any list. A word that comes twice
// replaces the earlier value, so `size 1.1 size 1.2` gives 1.2 and not the product. The numbers
// after a kind are optional because the next entry starts with a word.
Breed::Breed(Line& line, const Palette& palette) : ear(EARS.at("floppy")), tail(TAILS.at("sabre")) {
    coat = line.word();
    eyes = palette.color("chocolate");
    while (!line.atEnd()) {
        const std::string word = line.word();
        if (word == "ears")
            ear = readAppendage(line, EARS);
        else if (word == "tail")
            tail = readAppendage(line, TAILS);
        else if (word == "eyes")
            eyes = palette.read(line);
        else if (FACTORS.contains(word))
            this->*FACTORS.at(word) = line.positive();
        else
            line.fail("a dog has no '" + word + "'");
    }
}

}  // namespace qm::modelling
