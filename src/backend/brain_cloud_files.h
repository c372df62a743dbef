#pragma once

#include "platform/scene/component.h"

namespace qm {

/// One file of the backend's file store.
struct BCFileData {
    int gameId = 0;
    std::string fileId;
    std::string shortName;
    std::string fileName;
    std::string type;
    std::string subType;
    std::string category;
    int fileSize = 0;
    std::int64_t dateUploaded = 0;
    std::string relativeUrl;
    std::string absoluteUrl;
    std::string md5Hash;
};

/// The list of the backend's files, fetched after each authentication. Download one with `http().download(url)`.
class BrainCloudFiles : public Component {
public:
    static Ref<BrainCloudFiles> Instance();

    void getAllFiles();
    /// Empty for an unknown name, and unless the last request succeeded.
    std::string getFileUrlFromName(const std::string& filename) const;

    /// Every answer is appended.
    std::vector<BCFileData> files;
    bool filesDownloading = false;
    bool filesDownloaded = false;
    bool filesFailed = false;

private:
    void onListed(const std::string& response);
    void onFailure(int status, int reasonCode, const std::string& response);

    static inline Ref<BrainCloudFiles> instance;
};

}  // namespace qm
