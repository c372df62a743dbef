#include "server/rooms/filter.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

const RoomProperties ROOM{{"C0", "House_0_0"}, {"C1", 1}, {"C2", 2}, {"C3", 0}};

TEST(Filter, MatchesByItsGrammar) {
    const std::pair<std::string, bool> cases[] = {
        {R"((C0 = "House_0_0" OR C0 = "Garden_0_0") AND C1 = 1 AND C2 = 2 AND C3 = 0)", true},
        {R"((C0 = "Garden_0_0") AND C1 = 1)", false},
        {"() AND C1 = 1", false},
        {"", true},
        {"C1 = 1 OR C2 = 0 AND C3 = 5", true},
        {"(C1 = 1 OR C2 = 0) AND C3 = 5", false},
        {R"(C1 = "1")", false},
        {"C9 = 0", false},
        {R"(C0 = "x) OR (C1 = 1")", false},
        {std::string(8, '(') + "C1=1" + std::string(8, ')'), true},
    };
    for (const auto& [text, matches] : cases) {
        const std::optional<Filter> filter = Filter::parse(text);
        ASSERT_TRUE(filter) << text;
        EXPECT_EQ(filter->matches(ROOM), matches) << text;
    }
}

TEST(Filter, RefusesAnythingElse) {
    const std::string cases[] = {"C1",
                                 "C1 =",
                                 "= 1",
                                 "C1 = 1 AND",
                                 "(C1 = 1",
                                 "C1 = 1)",
                                 "C1 = 1; DROP TABLE rooms",
                                 "C1 = C2",
                                 "C0 = \"open",
                                 "C1 = 99999999999",
                                 "C1 > 0",
                                 std::string(9, '(') + "C1=1" + std::string(9, ')'),
                                 std::string(1000, '('),
                                 "C0 = \"" + std::string(2000, 'x') + "\""};
    for (const std::string& text : cases) EXPECT_FALSE(Filter::parse(text)) << text;
}

}  // namespace

}  // namespace qm
