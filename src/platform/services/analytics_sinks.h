#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/service.h"

namespace qm {

/// An event of the web sink. An empty label or screen name and a value of -1 are left out.
struct WebHit {
    std::string category;
    std::string action;
    std::string label;
    int value = -1;
    std::string screenName;
    std::vector<std::pair<int, std::string>> dimensions;  // of two with one number, the later holds
};

/// The named parameters of an event of the engine sink, in order.
using EventData = std::vector<std::pair<std::string, std::variant<bool, int, float, std::string>>>;

enum class AnalyticsResult { Ok, InvalidData };
enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

/// The three analytics sinks. Each is a size-capped file of one JSON object a line, written off the main thread;
/// nothing leaves the machine. Every line has a "time" and a "seq", which orders the lines of one run across the three
/// files.
class AnalyticsSinks : public Service<AnalyticsSinks> {
public:
    /// A screen name is a scene's name between these two.
    static constexpr std::string_view LEVEL_PREFIX = "scene-";
    static constexpr std::string_view LEVEL_SUFFIX{};

    /// With an empty path, every event is discarded.
    explicit AnalyticsSinks(std::filesystem::path folder);
    ~AnalyticsSinks();

    // web.jsonl
    void eventHit(const WebHit& hit);
    void socialHit(std::string_view action, std::string_view network, std::string_view target);

    // engine.jsonl
    AnalyticsResult customEvent(std::string_view name, const EventData& parameters);

    // game.jsonl
    void designEvent(std::string_view name, std::optional<float> value = {});
    void progressionEvent(ProgressionStatus status, std::string_view progression, std::string_view level,
                          std::optional<int> score = {});
    void resourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId);
    /// Marks every later event of the game sink. The slots are 1 to 3; any other is ignored.
    void setGameDimension(int slot, std::optional<std::string> value);

    const std::filesystem::path& folder() const { return location; }
    /// Waits until the files are up to date. Not for use in a frame.
    void flush();

private:
    struct Files;

    std::filesystem::path location;
    std::unique_ptr<Files> files;
};

inline AnalyticsSinks& analyticsSinks() {
    return AnalyticsSinks::get();
}

}  // namespace qm
