/*
 * Flushes the analytics sinks, reads their files again from the start and merges the events by
 * sequence number, since each sink writes a file of its own. Events up to the last number taken
 * are skipped, so each call returns only what is new.
 */
#include "support/report_reader.h"

#include <fstream>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/services/analytics_sinks.h"

namespace qm {
namespace {

using Json = nlohmann::ordered_json;

std::string shortForm(const std::string& sink, Json event) {
    if (sink == "engine") {
        std::string text = "engine " + event["name"].get<std::string>();
        for (const auto& [key, value] : event["parameters"].items()) text += fmt::format(" {}={}", key, value.dump());
        return text;
    }
    // A plain "event" type goes unsaid, while other types stay as a field. The time and the
    // sequence number would differ between runs, so a test could not compare them.
    if (event["type"] == "event") event.erase("type");
    event.erase("time");
    event.erase("seq");
    std::vector<std::string> fields;
    // The ordered JSON type keeps the fields as written in the file, so their order in the text is
    // fixed.
    for (const Json& value : event) fields.push_back(value.is_string() ? value.get<std::string>() : value.dump());
    return fmt::format("{} {}", sink, fmt::join(fields, "|"));
}

}  // namespace

Reports ReportReader::take(const std::string& prefix) {
    analyticsSinks().flush();
    std::map<std::uint64_t, std::string> bySequence;
    for (const std::string sink : {"web", "engine", "game"}) {
        std::ifstream file(analyticsSinks().folder() / (sink + ".jsonl"));
        for (std::string line; std::getline(file, line);) {
            const Json event = Json::parse(line);
            const auto sequence = event["seq"].get<std::uint64_t>();
            if (sequence > taken) bySequence[sequence] = shortForm(sink, event);
        }
    }

    Reports reports;
    for (auto& [sequence, text] : bySequence) {
        // Moves on before the prefix is checked, so lines that do not match are used up as well.
        taken = sequence;
        if (text.starts_with(prefix)) reports.push_back(std::move(text));
    }
    return reports;
}

}  // namespace qm
