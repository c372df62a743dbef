#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

using Reports = std::vector<std::string>;

/// Reads back the files of the analytics sinks, as one short text a line, in the order of sending:
///
///     web social|facebook_ClickedFirst|MainMenu|1
///     engine SceneOpen sceneName="MainMenu"
///     game design|Gameflow2:Launched:SCENE:MainMenu
class ReportReader {
public:
    /// What has been sent since the last call, narrowed to the lines that start with `prefix`.
    Reports take(const std::string& prefix = "");

private:
    std::uint64_t taken = 0;
};

}  // namespace qm
