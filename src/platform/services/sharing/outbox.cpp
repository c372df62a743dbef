/*
 * Shows a post to the user and, once it is confirmed, writes it into a folder as a text file, with
 * its picture beside it. `offer` only posts the question; the answer runs `store` and passes the
 * outcome to the caller.
 */
#include "platform/services/sharing/outbox.h"

#include "platform/core/enum_names.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "platform/services/sharing/service_dialog.h"

namespace qm {
namespace {

// Empty parts leave no blank line: "a", "" and "b" give two lines.
std::string lines(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        if (!part.empty()) text.append(text.empty() ? "" : "\n").append(part);
    }
    return text;
}

}  // namespace

void Outbox::offer(Channel channel, const Post& post, const std::function<void(Outcome)>& onOutcome) {
    const ServiceDialog::Question question{fmt::format("outbox title {}", enumName(channel)), "outbox send",
                                           lines({post.title, post.text, post.link}), post.picture};
    // The answer comes after `offer` has returned, so the post and the callback are captured as
    // copies.
    const auto onAnswer = [=, this](bool confirmed) {
        Outcome outcome = Outcome::Cancelled;
        if (confirmed) outcome = store(channel, post) ? Outcome::Sent : Outcome::Failed;
        if (outcome == Outcome::Failed) logWarning("Cannot write a post into {}", folder.string());
        if (onOutcome) onOutcome(outcome);
    };
    // Not before the next frame, or a screenshot taken in this one would show the dialog.
    runtime().post([=] { ServiceDialog::ask(question, onAnswer); });
}

bool Outbox::store(Channel channel, const Post& post) const {
    if (folder.empty()) return false;
    std::filesystem::path file;
    std::error_code unreadable;
    // The count of text files gives the first number to try, and the search moves on while that
    // name is taken. With 0001 and 0003 left of one channel, it tries 0003 and settles on 0004.
    for (std::size_t number = listFiles(folder, ".txt").size() + 1;
         file.empty() || std::filesystem::exists(file, unreadable); ++number) {
        file = folder / fmt::format("{:04}-{}.txt", number, enumName(channel));
    }
    if (post.picture) {
        const std::vector<std::uint8_t> png = post.picture->picture().encodePng();
        // The picture goes first, so if it cannot be written, no text file is left without it.
        if (!writeFile(std::filesystem::path(file).replace_extension(".png"), std::string(png.begin(), png.end()))) {
            return false;
        }
    }
    return writeFile(file, lines({post.title, post.text, post.link, post.pictureLink}) + "\n");
}

}  // namespace qm
