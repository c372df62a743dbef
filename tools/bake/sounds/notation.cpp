/*
 * Turns the text of chord and phrase nodes into numbers that can be played. readChords gives the
 * bars that a caller puts into a Setting; readPhrase then cuts a phrase into step words, repeats
 * them over those bars, and has each sounding word read against the chord in force at its step.
 * The small parsers return an empty optional for text they cannot read, and their callers, which
 * hold the node, raise the error.
 */
#include "bake/sounds/notation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/node.h"

namespace qm::synth {
namespace {

// Keyed by what is left of a symbol after its root. chordTones reads the second and third entries
// unchecked, so each list needs at least three.
const std::map<std::string_view, std::vector<int>> CHORD_KINDS = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},   {"6", {0, 4, 7, 9}},
    {"m6", {0, 3, 7, 9}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}},   {"maj7", {0, 4, 7, 11}},
};

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    // Skipping whitespace before each word keeps runs of spaces from giving empty words; a
    // trailing separator adds none either.
    for (std::string word; std::getline(stream >> std::ws, word, separator);) words.push_back(word);
    return words;
}

/// Takes a letter and its accidental off the front of `word`; semitones above C.
std::optional<int> takeLetter(std::string_view& word) {
    // The index in this string is the semitone itself: D is found at 2, F at 5 and B at 11.
    const std::size_t natural = word.empty() ? word.npos : std::string_view("C D EF G A B").find(word[0]);
    if (natural == word.npos) return std::nullopt;
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    word.remove_prefix(accidental == 0 ? 0 : 1);
    // "Cb" gives -1 and "B#" gives 12, so callers must cope with values just outside 0..11.
    return static_cast<int>(natural) + accidental;
}

std::optional<int> parsePitch(std::string_view word) {
    const std::optional<int> letter = takeLetter(word);
    if (!letter || word.size() != 1 || word[0] < '0' || word[0] > '8') return std::nullopt;
    // "F#3" becomes 6 + 12 * 4 = 54.
    return *letter + 12 * (word[0] - '0' + 1);
}

int atOrAbove(int lowest, int semitone) {
    // The remainder of a negative number is negative in C++, hence the second round. From 48 up,
    // semitone 7 gives -41 % 12 = -5, then 7, so 55.
    return lowest + ((semitone - lowest) % 12 + 12) % 12;
}

/// "x" is the whole chord in close position; a number is that tone of it, counted from the root.
std::optional<std::vector<int>> chordTones(std::string_view word, const Chord& chord, int lowest) {
    if (word == "x") {
        std::vector<int> pitches;
        // Each tone is folded on its own, so the root need not be lowest: C from 52 up gives 60,
        // 52 and 55. Sorting then lets a strum run upwards.
        for (const int interval : chord.intervals) pitches.push_back(atOrAbove(lowest, chord.root + interval));
        std::ranges::sort(pitches);
        return pitches;
    }
    const std::vector<int>& tones = chord.intervals;
    // These count from the folded root, so they may leave the octave above `lowest`: "-4" of Am
    // from 45 up is 45 - 5 = 40. A chord of three tones answers "7" with the octave.
    const std::map<std::string_view, int> degrees = {
        {"1", 0},  {"3", tones[1]},       {"5", tones[2]},       {"7", tones.size() > 3 ? tones[3] : 12},
        {"8", 12}, {"10", tones[1] + 12}, {"12", tones[2] + 12}, {"-4", tones[2] - 12},
    };
    if (!degrees.contains(word)) return std::nullopt;
    return std::vector{atOrAbove(lowest, chord.root) + degrees.at(word)};
}

Stroke readStroke(std::string_view word, int step, const Setting& setting, const Node& node) {
    Stroke stroke{.step = step};
    if (word.ends_with('?')) {
        stroke.force = 0.55f;
        word.remove_suffix(1);
    }
    if (const std::optional<int> pitch = parsePitch(word)) {
        stroke.pitches = {*pitch};
        return stroke;
    }
    if (setting.lowest) {
        const Bar& bar = setting.bars[step / setting.stepsPerBar];
        // Integer division shares out the steps: with 8 steps, two chords get 4 each, and three
        // get 3, 3 and 2.
        const Chord& chord = bar[step % setting.stepsPerBar * bar.size() / setting.stepsPerBar];
        if (auto tones = chordTones(word, chord, *setting.lowest)) {
            stroke.pitches = std::move(*tones);
            return stroke;
        }
    } else if (word == "x") {
        return stroke;
    }
    throw node.error(fmt::format("cannot play \"{}\" here", word));
}

std::vector<std::string> stepsOf(const Node& node, const Setting& setting) {
    std::vector<std::string> steps;
    for (const std::string& bar : split(node.text(), '|')) {
        const std::vector<std::string> words = split(bar, ' ');
        // Without bars there is no length to keep to, and "|" merely separates groups of steps.
        if (!setting.bars.empty() && std::ssize(words) != setting.stepsPerBar) {
            throw node.error(fmt::format("the bar \"{}\" must have {} steps", bar, setting.stepsPerBar));
        }
        steps.insert(steps.end(), words.begin(), words.end());
    }
    if (steps.empty()) throw node.error("the phrase is empty");
    return steps;
}

}  // namespace

float hertzOf(int pitch) {
    return 440 * std::exp2(static_cast<float>(pitch - 69) / 12);
}

int readPitch(const Node& node) {
    if (const std::optional<int> pitch = parsePitch(node.text())) return *pitch;
    throw node.error("expected a note such as C4 or F#3");
}

std::vector<Bar> readChords(const Node& node) {
    std::vector<Bar> bars;
    for (const std::string& word : split(node.text(), ' ')) {
        Bar& bar = bars.emplace_back();
        for (const std::string& symbol : split(word, ',')) {
            std::string_view kind = symbol;
            const std::optional<int> root = takeLetter(kind);
            // takeLetter has shortened `kind` in place, so "Am7" is looked up as "m7".
            if (!root || !CHORD_KINDS.contains(kind)) throw node.error(fmt::format("unknown chord \"{}\"", symbol));
            bar.push_back({*root, CHORD_KINDS.at(kind)});
        }
    }
    if (bars.empty()) throw node.error("there are no chords");
    return bars;
}

std::vector<Stroke> readPhrase(const Node& node, const Setting& setting) {
    const std::vector<std::string> steps = stepsOf(node, setting);
    const std::size_t total = setting.bars.empty() ? steps.size() : setting.bars.size() * setting.stepsPerBar;
    // 16 steps fill four bars of 8 twice; 24 steps would break off in the middle of a round, so
    // they are refused.
    if (total % steps.size() != 0) throw node.error("the phrase does not fit the chords a whole number of times");

    std::vector<Stroke> strokes;
    bool sounding = false;
    for (std::size_t step = 0; step < total; ++step) {
        const std::string& word = steps[step % steps.size()];
        if (word == "-") {
            // A hold lengthens the latest stroke, even across a bar line or into the next round.
            // After a rest, or at the very start, it stays silent.
            if (sounding) ++strokes.back().length;
            continue;
        }
        sounding = word != ".";
        if (sounding) strokes.push_back(readStroke(word, static_cast<int>(step), setting, node));
    }
    return strokes;
}

}  // namespace qm::synth
