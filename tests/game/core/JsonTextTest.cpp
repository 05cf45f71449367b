#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/core/JsonReader.h"
#include "game/core/JsonWriter.h"
#include "game/core/PlayerData.h"
#include "game/core/WorkerData.h"

using nlohmann::ordered_json;

namespace {

bool Reads(std::string_view text) {
    WorkerData worker;
    std::vector<std::string> repairs;
    return JsonReader::Read(text, worker, repairs);
}

bool NlohmannReads(std::string_view text) {
    const auto json = ordered_json::parse(text, nullptr, false);
    return !json.is_discarded() && json.is_object();
}

std::string Nested(int depth) {
    return R"({"seasonPass":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

}  // namespace

// The save reader takes exactly the texts nlohmann::json takes as an object, so that what was
// valid stays valid and what was damaged is still kept aside.
TEST(JsonText, ReaderTakesWhatNlohmannTakes) {
    const std::string cases[] = {
        "{}",
        " \t\r\n{}\n",
        "\xEF\xBB\xBF{}",
        "{}x",
        "{}{}",
        std::string("{}\0", 3),
        std::string("{}\0garbage", 10),
        std::string("{\"a\":\0}", 7),
        "[1]",
        "\"text\"",
        "",
        R"({"workerName":"Miner","coinPayedWorker":3})",
        R"({"a":1,})",
        R"({,})",
        R"({"a" 1})",
        R"({"a":1 "b":2})",
        R"({a:1})",
        R"({"a":[1,2,]})",
        R"({"a":[1 2]})",
        R"({"a":{"b":{}}})",
        R"({"a":tru})",
        R"({"a":nul})",
        R"({"a":null,"b":true,"c":false})",
        R"({"a":01})",
        R"({"a":-})",
        R"({"a":1.})",
        R"({"a":.5})",
        R"({"a":+1})",
        R"({"a":1e})",
        R"({"a":-0})",
        R"({"a":1E+2,"b":2.5e-3,"c":-12})",
        R"({"a":123456789012345678901234567890})",
        R"({"a":"\u0000"})",
        R"({"a":"\ud83d\ude00"})",
        R"({"a":"\ud83d"})",
        R"({"a":"\ud83dx"})",
        R"({"a":"\ude00"})",
        R"({"a":"\u12"})",
        R"({"a":"\q"})",
        R"({"a":"\/\b\f\n\r\t\"\\"})",
        "{\"a\":\"\x01\"}",
        "{\"a\":\"\x7f\"}",
        "{\"a\":\"\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80\"}",
        "{\"a\":\"\xC0\x80\"}",
        "{\"a\":\"\xE0\x80\x80\"}",
        "{\"a\":\"\xED\xA0\x80\"}",
        "{\"a\":\"\xF4\x90\x80\x80\"}",
        "{\"a\":\"\xC3\"}",
        "{\"a\":\"\xFF\"}",
        R"({"a":"abc)",
        R"({"a")",
        "{",
    };
    for (const std::string& text : cases) EXPECT_EQ(Reads(text), NlohmannReads(text)) << text;
}

TEST(JsonText, ReaderRefusesTextNestedDeeperThanTheLimit) {
    struct Case {
        std::string text;
        bool reads;
    } cases[] = {
        {Nested(eng::kMaxJsonDepth), true},
        {Nested(eng::kMaxJsonDepth + 1), false},
        {Nested(1000000), false},
        {R"({"seasonPass":)" + std::string(1000000, '['), false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> repairs;
        EXPECT_EQ(PlayerData::FromSaveText(c.text, repairs).has_value(), c.reads)
            << c.text.size() << " bytes";
    }
}

TEST(JsonText, ReaderDecodesEscapesInKeysAndValues) {
    WorkerData worker;
    std::vector<std::string> repairs;
    ASSERT_TRUE(JsonReader::Read(R"({"\u0077orkerName":"\u00e9\n\ud83d\ude00\/"})", worker, repairs));
    EXPECT_EQ(worker.workerName, "\xC3\xA9\n\xF0\x9F\x98\x80/");
    EXPECT_TRUE(repairs.empty());
}

TEST(JsonText, ReaderFindsMembersInAnyOrderAmongUnknownOnes) {
    struct Case {
        const char* text;
        WorkerData expected;
    } cases[] = {
        {R"({"workerName":"N","unlockWorker":true,"coinPayedWorker":3})", {"N", true, 3}},
        {R"({"coinPayedWorker":3,"unlockWorker":true,"workerName":"N"})", {"N", true, 3}},
        {R"({"x":[{"y":1}],"workerName":"N","z":"w","coinPayedWorker":3})", {"N", false, 3}},
        {R"({"workerName":"N","x":{},"unlockWorker":true,"x":null})", {"N", true, 0}},
        {R"({"unlockWorker":true})", {"", true, 0}},
    };
    for (const Case& c : cases) {
        WorkerData worker;
        std::vector<std::string> repairs;
        EXPECT_TRUE(JsonReader::Read(c.text, worker, repairs)) << c.text;
        EXPECT_EQ(worker, c.expected) << c.text;
        EXPECT_TRUE(repairs.empty()) << c.text;
    }
}

// The writer gives byte for byte what nlohmann's dump() gives, so saves keep their exact text.
TEST(JsonText, WriterEscapesAsDumpDoes) {
    const std::string names[] = {
        "plain",
        "quote\"",
        "back\\slash",
        "/slash",
        "\b\f\n\r\t",
        std::string("\x00\x01\x1f", 3),
        "\x7f",
        "\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80",
        "",
    };
    for (const std::string& name : names) {
        const WorkerData worker{name, true, -2147483647 - 1};
        const ordered_json json = {{"workerName", name},
                                   {"unlockWorker", worker.unlockWorker},
                                   {"coinPayedWorker", worker.coinPayedWorker}};
        EXPECT_EQ(JsonWriter::Write(worker), json.dump()) << name;
    }
}

TEST(JsonText, WriterReplacesBytesThatAreNotUtf8) {
    const WorkerData worker{
        "a\xFF"
        "b\xC3",
        false, 0};
    const std::string text = JsonWriter::Write(worker);
    EXPECT_EQ(text,
              "{\"workerName\":\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\",\"unlockWorker\":false,\"coinPayedWorker\":0}");
    WorkerData again;
    std::vector<std::string> repairs;
    EXPECT_TRUE(JsonReader::Read(text, again, repairs));
}
