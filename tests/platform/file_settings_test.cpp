/*
 * Checks that settings are on disk as soon as they are set, and that no trouble with the file
 * loses what was in it. A second FileSettings on the same path stands for the next run of the
 * game, since it knows nothing but the file. The log is captured to see that trouble is reported,
 * and reported once.
 */
#include "platform/file_settings.h"

#include "support/fake_services.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace varnox::test {
namespace {

namespace fs = std::filesystem;

struct SettingsFile : testing::Test {
    TemporaryFolder Folder;
    CapturedLog DebugLog;
    const fs::path File = Folder.Path / "settings.json";
};

TEST_F(SettingsFile, AValueIsOnDiskForItsOwnerAloneAsSoonAsItIsSet) {
    FileSettings settings(File);
    // Asked before and after, as an empty value still counts as a key that is there.
    EXPECT_FALSE(settings.HasKey("empty"));
    settings.SetText("empty", "");
    settings.SetText("name", "Zoë \"\n");

    const FileSettings reread(File);
    EXPECT_TRUE(reread.HasKey("empty"));
    EXPECT_EQ(reread.GetText("name"), "Zoë \"\n");
    EXPECT_EQ(fs::status(File).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(DebugLog.Lines, testing::IsEmpty());
}

TEST_F(SettingsFile, EveryDamagedFileIsKept) {
    // Cut off, empty, not an object, and an object whose value is not text. They share one folder,
    // so each needs a suffix that is still free.
    const std::pair<const char*, const char*> cases[] = {{R"({"DeviceID": "ABC)", ".damaged"},
                                                         {"", ".damaged-2"},
                                                         {R"(["a"])", ".damaged-3"},
                                                         {R"({"a": 1})", ".damaged-4"}};
    for (const auto& [contents, suffix] : cases) {
        std::ofstream(File) << contents;
        FileSettings(File).SetText("DeviceID", "new");
        EXPECT_EQ(FileSettings(File).GetText("DeviceID"), "new");
    }
    for (const auto& [contents, suffix] : cases) {
        EXPECT_TRUE(fs::exists(File.string() + suffix));
        EXPECT_EQ(ContentsOf(File.string() + suffix), contents);
    }
    EXPECT_EQ(DebugLog.Lines.size(), std::size(cases));
}

TEST_F(SettingsFile, AFailedWriteIsLoggedLeavesTheOldFileAndIsMadeUpFor) {
    FileSettings settings(File);
    settings.SetText("key", "old");
    // A folder with the name under which the new contents are first written, so that the write
    // fails before it touches the old file.
    const fs::path obstacle = File.string() + ".new";
    fs::create_directory(obstacle);

    settings.SetText("key", "new");
    EXPECT_EQ(settings.GetText("key"), "new");
    EXPECT_EQ(FileSettings(File).GetText("key"), "old");
    EXPECT_THAT(DebugLog.Lines, testing::ElementsAre(testing::HasSubstr("not saved")));

    fs::remove(obstacle);
    // Memory holds this value already, but the disk does not; setting it again must write all the
    // same.
    settings.SetText("key", "new");
    EXPECT_EQ(FileSettings(File).GetText("key"), "new");
}

} // namespace
} // namespace varnox::test
