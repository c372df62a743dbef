/*
 * Sends messages and single values through the wire format and checks that valid ones come back
 * equal. Values out of range, cut messages and forged bytes must be refused by the writer, the
 * reader or both. Writer and reader keep a failed state, so a test makes several calls and asks
 * ok() at the end.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/realtime/wire/address.h"
#include "support/forgery.h"

namespace qm {
namespace {

using namespace wire;

TEST(Wire, ACallArrivesAsItWasSentAndNeitherShorterNorLonger) {
    const RemoteCall sent{
        3, {0, 1 << 27}, "née 犬 🐕", {-LARGEST_WIRE_INTEGER, Vec3(0, -2.5f, 1), NO_ROTATION, std::vector{1, -1}}};
    const std::string bytes = encode(ClientMessage(sent)).value().bytes;
    const auto read = std::get<RemoteCall>(decodeClientMessage(bytes).value());
    EXPECT_EQ(std::tie(read.receiver, read.view, read.method, read.arguments),
              std::tie(sent.receiver, sent.view, sent.method, sent.arguments));

    // Every proper beginning must be refused, from the empty one to the one lacking its last byte,
    // and so must a single byte too many.
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(decodeClientMessage(bytes.substr(0, size)));
    EXPECT_FALSE(decodeClientMessage(bytes + '\0'));
}

TEST(Wire, WhatBreaksARangeIsNeitherWrittenNorRead) {
    // 1e30 is finite but still too large. Of the broken UTF-8, the overlong pair would spell a
    // line break, and the last sequence is U+110000, one past the highest code point.
    const Argument cases[] = {std::numeric_limits<float>::quiet_NaN(),
                              Vec3(0, std::numeric_limits<float>::infinity(), 0),
                              1e30f,
                              std::string("two\nlines"),
                              std::string("cut \xc3"),
                              std::string("overlong \xc0\x8a"),
                              std::string("surrogate \xed\xa0\x80"),
                              std::string("too high \xf4\x90\x80\x80"),
                              std::string(MAX_NAME_BYTES + 1, 'x'),
                              std::vector<int>(MAX_NUMBERS + 1)};
    for (const Argument& bad : cases) {
        WireWriter out;
        anyValue(out, bad);
        EXPECT_FALSE(out.ok()) << bad.index();
        // Whatever the failed writer left behind must not read as a valid value either.
        WireReader in(out.data());
        Argument read;
        anyValue(in, read);
        EXPECT_FALSE(in.ok()) << bad.index();
    }
}

TEST(Wire, AfterOneMistakeAReaderLeavesEverythingAlone) {
    WireWriter out;
    // Four zeros have no length to normalise and are no rotation. The 5 after it must stay unread,
    // so number keeps its -1.
    out.rotation(Quat(0, 0, 0, 0));
    out.integer(5);
    WireReader in(out.data());
    Quat rotation = NO_ROTATION;
    int number = -1;
    in.rotation(rotation);
    in.integer(number);
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(rotation, NO_ROTATION);
    EXPECT_EQ(number, -1);
}

TEST(Wire, WhateverIsReadOfBrokenMessagesCanBeWrittenAgain) {
    Forger forger(2);
    for (int attempt = 0; attempt < 20'000; ++attempt) {
        // Refusal is fine here; a message that is accepted has to satisfy the writer's rules too.
        if (const auto message = decodeClientMessage(forger.brokenClientMessage())) {
            ASSERT_TRUE(encode(*message));
        }
    }
}

TEST(Wire, AnAddressMayNameAPort) {
    EXPECT_EQ(ServerAddress::parse("example.org"), (ServerAddress{"example.org", DEFAULT_SERVER_PORT}));
    EXPECT_EQ(ServerAddress::parse("10.0.0.1:99"), (ServerAddress{"10.0.0.1", 99}));
    // Ports run from 1 to 65535, so 0 and 70000 fail, as does a number with anything after it.
    for (const char* text : {"", ":1", "host:", "host:0", "host:70000", "host:1x"}) {
        EXPECT_FALSE(ServerAddress::parse(text)) << text;
    }
}

}  // namespace

}  // namespace qm
