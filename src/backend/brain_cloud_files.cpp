/*
 * Fetches the list of files in the backend's store and turns file names into download addresses.
 * getAllFiles sends the request and the reply goes to onListed or onFailure, which set the state
 * flags. getFileUrlFromName then searches the records that onListed has collected, so a lookup
 * finds nothing until a listing has succeeded.
 */
#include "backend/brain_cloud_files.h"

#include <nlohmann/json.hpp>

#include "analytics/brain_cloud_analytics.h"
#include "backend/brain_cloud_connect.h"
#include "backend/brain_cloud_json_helper.h"
#include "backend/lasting_singleton.h"
#include "platform/cloud/cloud.h"

namespace qm {
namespace {

// Each member is read on its own, so one that is missing or does not parse becomes an empty string
// or 0 and the rest of the record survives.
BCFileData readDetails(const Json& details) {
    const auto text = [&](const char* name) { return readMember<std::string>(details, name).value_or(""); };
    return {.gameId = readMember<int>(details, "gameId").value_or(0),
            .fileId = text("fileId"),
            .shortName = text("shortName"),
            .fileName = text("fileName"),
            .type = text("type"),
            .subType = text("subType"),
            .category = text("category"),
            .fileSize = readMember<int>(details, "fileSize").value_or(0),
            .dateUploaded = readMember<std::int64_t>(details, "dateUploaded").value_or(0),
            .relativeUrl = text("relativeUrl"),
            .absoluteUrl = text("absoluteUrl"),
            .md5Hash = text("md5Hash")};
}

}  // namespace

Ref<BrainCloudFiles> BrainCloudFiles::Instance() {
    return lastingSingleton(instance);
}

void BrainCloudFiles::getAllFiles() {
    filesDownloading = true;
    BrainCloudAnalytics::reportReadFilesTry();
    cloud().listFiles(replyTo(this, &BrainCloudFiles::onListed, &BrainCloudFiles::onFailure));
}

void BrainCloudFiles::onListed(const std::string& response) {
    BrainCloudAnalytics::reportReadFilesSuccess();
    // The flags are set before the body is parsed: an answer without "data" counts as downloaded
    // too, with no records added.
    filesFailed = false;
    filesDownloading = false;
    filesDownloaded = true;

    const Json answer = parseJson(response);
    if (!BrainCloudJsonHelper::JsonDataContainsKey(answer, "data")) return BrainCloudConnect::leaveConnectScene();
    for (const Json& details : elementsOf(memberOf(answer, "data"), "fileDetails")) {
        files.push_back(readDetails(details));
    }
}

void BrainCloudFiles::onFailure(int status, int reasonCode, const std::string& response) {
    BrainCloudAnalytics::reportReadFilesError(status, reasonCode);
    filesFailed = true;
    filesDownloading = false;
    filesDownloaded = false;
}

std::string BrainCloudFiles::getFileUrlFromName(const std::string& filename) const {
    constexpr std::string_view PLAIN = "http://";
    constexpr std::string_view SECURE = "https://";
    const auto file = std::ranges::find(files, filename, &BCFileData::fileName);
    // Records of an earlier listing stay in the list after a failure, so the flag is what keeps
    // them from being used.
    if (!filesDownloaded || file == files.end()) return "";
    std::string url = file->absoluteUrl;
    const std::size_t plain = url.find(PLAIN);
    if (plain != url.npos && url.find(SECURE) == url.npos) url.replace(plain, PLAIN.size(), SECURE);
    return url;
}

}  // namespace qm
