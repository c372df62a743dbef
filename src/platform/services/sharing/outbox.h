#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/service.h"
#include "platform/render/texture.h"

namespace qm {

/// Something that the player shares. Any part may be empty.
struct Post {
    std::string title;
    std::string text;
    std::string link;
    std::string pictureLink;
    TexturePtr picture;
};

/// The desktop's share sheet, and the way out for every other post: it asks the player, and then writes the post into
/// a folder, as "0001-<channel>.txt" with its picture in "0001-<channel>.png".
class Outbox : public Service<Outbox> {
public:
    enum class Channel { share, message, social };
    enum class Outcome { Sent, Cancelled, Failed };

    /// Without a folder, every post fails.
    explicit Outbox(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// `onOutcome` is called exactly once, on a later frame.
    void offer(Channel channel, const Post& post, const std::function<void(Outcome)>& onOutcome = {});

private:
    bool store(Channel channel, const Post& post) const;

    std::filesystem::path folder;
};

inline Outbox& outbox() {
    return Outbox::get();
}

}  // namespace qm
