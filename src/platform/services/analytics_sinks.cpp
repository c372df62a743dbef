/*
 * Turns analytics calls into JSON events and queues them on one of three line writers. Each event
 * method builds its own fields and passes the result to Files::send(), which adds what the lines
 * share: the time, the sequence number and, for the game file, the current dimensions. The counter
 * and the dimensions have no lock, so calls must come from one thread at a time.
 */
#include "platform/services/analytics_sinks.h"

#include <charconv>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/calendar.h"
#include "platform/core/enum_names.h"
#include "platform/services/line_writer.h"

namespace qm {
namespace {

using Json = nlohmann::ordered_json;

// The cap holds for each file by itself. As the writer keeps one ".old" file beside it, a sink
// takes up to 2 MiB.
constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

// A float picks the plain overload below instead, since a non-template wins an equal match.
Json toJson(const auto& value) {
    return value;
}

/// Goes through the float's shortest text, so that 0.1 is not written as 0.10000000149011612.
Json toJson(float value) {
    const std::string text = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

// The "dimensions" object comes into being with the first assignment, so an event without
// dimensions has no such key.
void addDimensions(Json& event, const auto& dimensions) {
    for (const auto& [number, value] : dimensions) event["dimensions"][std::to_string(number)] = value;
}

}  // namespace

struct AnalyticsSinks::Files {
    LineWriter web;
    LineWriter engine;
    LineWriter game;
    bool discarding;
    std::map<int, std::string> gameDimensions;
    std::uint64_t sequence = 0;

    void send(LineWriter& file, Json event) {
        // Leaves before the counter moves. Further down, a number is used up even if the writer
        // then drops the line, which shows as a gap in "seq".
        if (discarding) return;
        if (&file == &game) addDimensions(event, gameDimensions);
        event["time"] = static_cast<std::int64_t>(calendar::unixSeconds());
        event["seq"] = ++sequence;
        // Without indentation, and with line breaks in strings escaped, an event stays on one
        // line. Invalid UTF-8 is replaced, where the default handler would throw.
        file.append(event.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
};

// An empty folder still creates the three writers, but send() gives them nothing, so no file is
// touched.
AnalyticsSinks::AnalyticsSinks(std::filesystem::path folder)
    : location(std::move(folder)),
      files(new Files{{location / "web.jsonl", MAX_FILE_BYTES},
                      {location / "engine.jsonl", MAX_FILE_BYTES},
                      {location / "game.jsonl", MAX_FILE_BYTES},
                      location.empty()}) {}

// Files is complete only here, which unique_ptr needs in order to delete it.
AnalyticsSinks::~AnalyticsSinks() = default;

void AnalyticsSinks::eventHit(const WebHit& hit) {
    Json event{{"type", "event"}, {"category", hit.category}, {"action", hit.action}};
    if (!hit.screenName.empty()) event["screen"] = hit.screenName;
    if (!hit.label.empty()) event["label"] = hit.label;
    if (hit.value != -1) event["value"] = hit.value;
    addDimensions(event, hit.dimensions);
    files->send(files->web, std::move(event));
}

void AnalyticsSinks::socialHit(std::string_view action, std::string_view network, std::string_view target) {
    files->send(files->web, {{"type", "social"}, {"action", action}, {"network", network}, {"target", target}});
}

// Ok means that the event was accepted, not that it has reached the file.
AnalyticsResult AnalyticsSinks::customEvent(std::string_view name, const EventData& parameters) {
    if (name.empty()) return AnalyticsResult::InvalidData;
    Json event{{"type", "custom"}, {"name", name}, {"parameters", Json::object()}};
    for (const auto& [key, value] : parameters) {
        event["parameters"][key] = std::visit([](const auto& held) { return toJson(held); }, value);
    }
    files->send(files->engine, std::move(event));
    return AnalyticsResult::Ok;
}

void AnalyticsSinks::designEvent(std::string_view name, std::optional<float> value) {
    Json event{{"type", "design"}, {"name", name}};
    if (value) event["value"] = toJson(*value);
    files->send(files->game, std::move(event));
}

void AnalyticsSinks::progressionEvent(ProgressionStatus status, std::string_view progression, std::string_view level,
                                      std::optional<int> score) {
    Json event{{"type", "progression"}, {"status", enumName(status)}, {"progression", progression}, {"level", level}};
    if (score) event["score"] = *score;
    files->send(files->game, std::move(event));
}

void AnalyticsSinks::resourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                   std::string_view itemType, std::string_view itemId) {
    files->send(files->game, {{"type", "resource"},
                              {"flow", enumName(flow)},
                              {"currency", currency},
                              {"amount", toJson(amount)},
                              {"itemType", itemType},
                              {"itemId", itemId}});
}

void AnalyticsSinks::setGameDimension(int slot, std::optional<std::string> value) {
    // Erasing first lets an absent value clear its slot. An empty string is stored like any other.
    files->gameDimensions.erase(slot);
    if (value && slot >= 1 && slot <= 3) files->gameDimensions[slot] = std::move(*value);
}

void AnalyticsSinks::flush() {
    for (LineWriter* file : {&files->web, &files->engine, &files->game}) file->flush();
}

}  // namespace qm
