/*
 * Tests reading, writing and appending files, and the ordered JSON parser, against awkward input.
 * The file tests put pipes, folders, devices and links where a regular file is expected; a call
 * that waited on a pipe would hang the test. The parser is compared with the library's own on good
 * and broken texts, and MemberIndex is checked for keeping the order of members.
 */
#include "engine/core/Files.h"
#include "engine/core/OrderedJson.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <functional>

using testing::HasSubstr;

TEST(ReadRegularFile, RefusesWhatIsNoFileWithoutWaitingAndReadsNoFurtherThanItsBound) {
    const TempDir temp;
    const std::filesystem::path pipe = temp.Path() / "pipe";
    // Opening a pipe to read normally waits for a writer, and none ever comes here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    create_directory(temp.Path() / "folder");
    // WriteFile returns something false on success, hence the inverted check.
    ASSERT_FALSE(WriteFile(temp.Path() / "eleven", "eleven byte"));
    ASSERT_FALSE(WriteFile(temp.Path() / "ten", "ten bytes!"));
    create_symlink(pipe, temp.Path() / "link");

    // A file of /proc says it is empty and holds more; the read itself must stop.
    const std::tuple<std::filesystem::path, std::size_t, std::string> refused[] = {
        {"/dev/zero", MaxFileBytes, "it is a device"},
        {pipe, MaxFileBytes, "it is a pipe"},
        {temp.Path() / "link", MaxFileBytes, "it is a pipe"},
        {temp.Path() / "folder", MaxFileBytes, "it is a folder"},
        {temp.Path() / "eleven", 10, "more than the 10 bytes"},
        {"/proc/self/maps", 10, "more than the 10 bytes"},
    };
    for (const auto& [path, bound, problem] : refused) {
        const FileText read = ReadRegularFile(path, bound);
        EXPECT_FALSE(read.Text) << path;
        EXPECT_THAT(read.Problem, HasSubstr(problem)) << path;
        // FileRefusal judges by what the file system reports. It therefore finds nothing wrong
        // with the /proc file, whose excess only shows while reading.
        EXPECT_EQ(FileRefusal(path, bound).empty(), path == "/proc/self/maps") << path;
    }

    // The bound itself is allowed: ten bytes pass a bound of 10, eleven do not.
    EXPECT_EQ(ReadRegularFile(temp.Path() / "ten", 10).Text, "ten bytes!");
    const FileText missing = ReadRegularFile(temp.Path() / "missing");
    EXPECT_FALSE(missing.Text);
    // A missing file gives no text but no problem either, so a caller can tell it from a file that
    // was refused.
    EXPECT_EQ(missing.Problem, "");
}

TEST(ParseOrderedJson, ReadsAsTheLibraryDoes) {
    const std::string_view texts[] = {
        R"({"b": 1, "a": {"y": [1, {"z": 2}, []], "x": null}, "c": [true, -2, 3.5, "t"]})",
        R"({"b": 1, "a": 2, "b": {"c": 3}})",
        R"([{}, [[]], {"a": [{"b": {}}]}])",
        "7",
        R"({"a": 1)",
        R"({"a": 1} 2)",
        "",
    };
    // The library is told not to throw, so a broken text gives a discarded value there. Comparing
    // dumps covers that case as well as the order of members and what becomes of a repeated key.
    for (const std::string_view text : texts)
        EXPECT_EQ(ParseOrderedJson(text).dump(), OrderedJson::parse(text, nullptr, false).dump()) << text;
}

// The library takes a zero byte for the end of the text.
TEST(ParseOrderedJson, EndsAtZerosOnlyWhereNothingElseFollows) {
    using namespace std::string_literals;
    const std::pair<std::string, bool> texts[] = {
        {"[1, 2]\n"s + std::string(40, '\0'), true},
        {"{\"a\": 1}\0 \n\0"s, true},
        {"{\"a\": 1}\0, \"b\": 2}"s, false},
        {"{\"a\": \"x\0y\"}"s, false},
        {"\0{\"a\": 1}"s, false},
    };
    // Zeros and white space may follow the value in any mixture. A zero before the value, inside a
    // string or ahead of further text makes the parser refuse the whole and leave the value
    // discarded.
    for (const auto& [text, taken] : texts) {
        OrderedJson value;
        EXPECT_EQ(ParseOrderedJson(text, {}, value).IsRefused(), !taken) << text;
        EXPECT_EQ(value.is_discarded(), !taken) << text;
    }
}

TEST(MemberIndex, FindsMembersAndAppendsNewOnesInOrder) {
    OrderedJson object = ParseOrderedJson(R"({"b": 1, "a": 2})");
    MemberIndex members(object);
    members["a"] = 3;
    members["c"] = 4;
    members["b"] = 5;
    // Overwritten members keep their places and only the new one goes to the end.
    EXPECT_EQ(object.dump(), R"({"b":5,"a":3,"c":4})");
}

TEST(WriteFile, ReplacesWhateverStandsInTheDraftsPlace) {
    const TempDir temp;
    const std::filesystem::path file = temp.Path() / "store";
    // The name under which WriteFile prepares the new content before it takes the place of the
    // old.
    const std::filesystem::path draft = temp.Path() / "store.new";
    ASSERT_FALSE(WriteFile(temp.Path() / "elsewhere", "kept"));
    const std::function<void()> impostors[] = {
        [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0644), 0); },
        [&] { create_symlink(temp.Path() / "elsewhere", draft); },
        [&] { create_symlink("/dev/zero", draft); },
    };
    for (int made = 0; const auto& make : impostors) {
        make();
        // The content differs from round to round, so a file left over from the previous one
        // cannot pass.
        const std::string content = std::to_string(++made);
        ASSERT_FALSE(WriteFile(file, content)) << made;
        // symlink_status does not follow links, so a store that had itself become a link would
        // fail here.
        EXPECT_TRUE(is_regular_file(symlink_status(file))) << made;
        EXPECT_EQ(ReadFile(file), content);
    }
    // Writing through the link would have replaced this text.
    EXPECT_EQ(ReadFile(temp.Path() / "elsewhere"), "kept");
}

TEST(AppendFile, AddsToARegularFileAndRefusesAnythingElseWithoutWaiting) {
    const TempDir temp;
    const std::filesystem::path file = temp.Path() / "lines";
    // An empty string means success, and the first call creates the file.
    EXPECT_EQ(AppendFile(file, "one\n"), "");
    EXPECT_EQ(AppendFile(file, "two\n"), "");
    EXPECT_EQ(ReadFile(file), "one\ntwo\n");

    const std::filesystem::path pipe = temp.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    create_symlink("/dev/zero", temp.Path() / "zeros");
    // Opening a pipe to write normally waits for a reader, so the refusal has to come without that
    // wait.
    EXPECT_THAT(AppendFile(pipe, "line\n"), HasSubstr("it is a pipe"));
    EXPECT_THAT(AppendFile(temp.Path() / "zeros", "line\n"), HasSubstr("it is a device"));
}
