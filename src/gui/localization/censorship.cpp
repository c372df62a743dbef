/*
 * Lowercases a name and swaps the listed words for a placeholder, matching inside longer words
 * too, so "Dickens" becomes "noswearens"; a name without a match comes back with its own capitals.
 */
#include "gui/localization/censorship.h"

#include "platform/widgets/text/utf8.h"

namespace qm {

const std::array<std::string_view, 20> Censorship::disallowedNames = {
    "fuck",   "shit",   "bitch", "cunt", "dick",  "cock",  "pussy", "whore",  "slut",   "twat",
    "wanker", "bugger", "prick", "piss", "idiot", "moron", "nazi",  "retard", "douche", "wtf",
};

std::string Censorship::CorrectName(const std::string& input) {
    std::string name = lowerCaseUtf8(input);
    bool changed = false;
    for (const std::string_view word : disallowedNames) {
        // The search resumes behind the inserted text, so a replacement is not scanned again for
        // the same word.
        for (std::size_t at = name.find(word); at != name.npos; at = name.find(word, at + replaceSwearWith.size())) {
            name.replace(at, word.size(), replaceSwearWith);
            changed = true;
        }
    }
    return changed ? name : input;
}

}  // namespace qm
