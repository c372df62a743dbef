#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/wire/json.h"

namespace qm {

/// The texts of the password reset's mail and page, in every language of the game. The build bakes them from the
/// game's own texts.
class WebTexts {
public:
    struct Language {
        /// The folder of the game's texts, such as "pt_br"; the link carries it.
        std::string folder;
        /// As a page names it, such as "pt-BR".
        std::string tag;
        std::map<std::string, std::string, std::less<>> texts;

        /// The key itself when the table lacks it, as in the game.
        std::string text(std::string_view key) const;
    };

    /// The baked table. Throws when the assets lack it.
    static const WebTexts& shipped();
    /// From a list of `{folder, texts}` objects, the first being the fallback.
    explicit WebTexts(const Json& table);

    /// The game's language when it is one of these, else the browser's first choice that is, else the first.
    const Language& choose(std::string_view gameLanguage, std::string_view acceptLanguage) const;

private:
    const Language* find(std::string_view tag) const;

    std::vector<Language> languages;
};

}  // namespace qm
