/*
 * Sends events to the analytics sinks and reads back the files they leave, then tests the writer
 * of lines on its own, with a cap on the file size and with a folder that cannot be used.
 */
#include "platform/services/analytics_sinks.h"

#include <gmock/gmock.h>

#include "platform/core/calendar.h"
#include "platform/core/files.h"
#include "platform/services/line_writer.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

TEST(AnalyticsSinks, WritesOneJsonObjectALine) {
    const TemporaryFolder folder;
    // A fixed clock makes the time in each line predictable.
    calendar::setSource([] { return 1000.0; });
    {
        // The inner scope destroys the sinks before the files are read.
        AnalyticsSinks sinks(folder.path());
        // The quote and line break must be escaped and the invalid byte replaced to keep the line
        // valid JSON. The empty text and the -1 leave no key behind.
        sinks.eventHit({"a\"\n", "\xff", "", -1});
        // JSON has no NaN, so it becomes null, and 0.1f is written as 0.1 without the digits a
        // double would show.
        sinks.customEvent("E", {{"z", 0.1f}, {"a", true}, {"nan", NAN}, {"text", "t"}});
        sinks.setGameDimension(2, "B");
        sinks.setGameDimension(4, "ignored");
        sinks.designEvent("D", 2.5f);
    }
    calendar::setSource({});

    EXPECT_EQ(readFile(folder.path() / "web.jsonl"),
              R"({"type":"event","category":"a\"\n","action":"�","time":1000,"seq":1})"
              "\n");
    // The number in seq counts on across the three files, so their lines can be put back in order.
    EXPECT_EQ(
        readFile(folder.path() / "engine.jsonl"),
        R"({"type":"custom","name":"E","parameters":{"z":0.1,"a":true,"nan":null,"text":"t"},"time":1000,"seq":2})"
        "\n");
    EXPECT_EQ(readFile(folder.path() / "game.jsonl"),
              R"({"type":"design","name":"D","value":2.5,"dimensions":{"2":"B"},"time":1000,"seq":3})"
              "\n");
}

TEST(LineWriter, KeepsTheNewestLinesWithinItsCap) {
    const TemporaryFolder folder;
    LineWriter writer(folder.path() / "log", 10);
    // Each short line takes 5 bytes with its line break, so two fill the cap and a third moves the
    // file to log.old. The second such move pushes out 1111 and 2222. The long line could not fit
    // even into an empty file and is dropped.
    for (const char* line : {"1111", "2222", "3333", "4444", "longer than the cap", "5555"}) writer.append(line);
    writer.flush();
    EXPECT_EQ(readFile(folder.path() / "log.old"), "3333\n4444\n");
    EXPECT_EQ(readFile(folder.path() / "log"), "5555\n");
}

TEST(LineWriter, DropsWhatCannotBeWrittenAndRecovers) {
    const LogCapture log;
    const TemporaryFolder folder;
    const std::filesystem::path blocked = folder.path() / "blocked";
    ASSERT_TRUE(writeFile(blocked, "a file where the folder should be"));

    LineWriter writer(blocked / "log", 100);
    writer.append("lost");
    writer.append("lost too");
    writer.flush();
    // Two lines were lost but the message appears once.
    EXPECT_EQ(log.text(), (blocked / "log").string() + " cannot be written.\n");

    std::filesystem::remove(blocked);
    // With the obstacle gone the writer creates the folder itself; the lost lines are not tried
    // again.
    writer.append("kept");
    writer.flush();
    EXPECT_EQ(readFile(blocked / "log"), "kept\n");
}

}  // namespace
}  // namespace qm
