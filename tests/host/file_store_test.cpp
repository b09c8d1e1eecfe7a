#include "host/file_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bw::host {

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

json saveWithGold(int gold) { return {{"savedObject", {{"heroObject", {{"gold", gold}}}}}}; }

class FileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(testing::TempDir()) / "brasswick_store" / test->name();
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void put(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            if (entry.path().filename().string().find(".bad-") != std::string::npos)
                found.push_back(entry.path());
        }
        return found;
    }

    fs::path folder_;
};
}  // namespace

TEST_F(FileStoreTest, NoSaveIsANewPlayer) {
    FileStore store(folder_);
    EXPECT_FALSE(store.read());
    EXPECT_FALSE(fs::exists(folder_));
}

TEST_F(FileStoreTest, WritesReplaceTheSaveAndKeepTheLastGoodCopy) {
    FileStore store(folder_ / "nested");
    EXPECT_EQ(store.savePath().filename(), "brasswick_save1false.json");
    ASSERT_TRUE(store.write(saveWithGold(1)));
    EXPECT_EQ(store.read(), saveWithGold(1));
    EXPECT_FALSE(fs::exists(store.lastGoodPath()));
    ASSERT_TRUE(store.write(saveWithGold(2)));
    EXPECT_EQ(store.read(), saveWithGold(2));
    EXPECT_EQ(json::parse(contents(store.lastGoodPath())), saveWithGold(1));
    EXPECT_FALSE(fs::exists(store.tempPath()));
    // A fresh store over the same folder reads what was written.
    EXPECT_EQ(FileStore(folder_ / "nested").read(), saveWithGold(2));
}

TEST_F(FileStoreTest, FailedWriteLeavesThePreviousSaveWhole) {
    FileStore store(folder_);
    ASSERT_TRUE(store.write(saveWithGold(1)));
    // A folder where the temporary file belongs makes the write fail.
    fs::create_directories(store.tempPath() / "blocker");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.write(saveWithGold(2)));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("brasswick_save1false.json"), std::string::npos) << err;
    EXPECT_NE(err.find("previous save is kept"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(store.read(), saveWithGold(1));
}

TEST_F(FileStoreTest, UnreadableSavesAreSetAside) {
    const char* bad[] = {"",   "{\"savedObject\": {",  "[1, 2]",
                         "42", "{\"savedObject\": 3}", "{\"a\": \"\xff\"}"};
    for (const char* bytes : bad) {
        fs::remove_all(folder_);
        FileStore store(folder_);
        put(store.savePath(), bytes);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.read()) << bytes;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("brasswick_save1false.json: "), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(store.savePath())) << bytes;
        auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u) << bytes;
        EXPECT_EQ(contents(aside[0]), bytes);
    }
}

TEST_F(FileStoreTest, BadSaveFallsBackToTheLastGoodCopy) {
    FileStore store(folder_);
    ASSERT_TRUE(store.write(saveWithGold(1)));
    ASSERT_TRUE(store.write(saveWithGold(2)));
    put(store.savePath(), "{ torn");
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.read(), saveWithGold(1));
    testing::internal::GetCapturedStderr();
    // The next write starts a new save and leaves the last good copy alone.
    ASSERT_TRUE(store.write(saveWithGold(3)));
    EXPECT_EQ(store.read(), saveWithGold(3));
    EXPECT_EQ(json::parse(contents(store.lastGoodPath())), saveWithGold(1));
}

TEST_F(FileStoreTest, SetAsideNeverOverwritesAnEarlierOne) {
    FileStore store(folder_);
    testing::internal::CaptureStderr();
    for (const char* bytes : {"first bad", "second bad", "third bad"}) {
        put(store.savePath(), bytes);
        EXPECT_FALSE(store.read());
    }
    testing::internal::GetCapturedStderr();
    auto aside = setAside();
    ASSERT_EQ(aside.size(), 3u);
    std::set<std::string> kept;
    for (const fs::path& path : aside) kept.insert(contents(path));
    EXPECT_EQ(kept, (std::set<std::string>{"first bad", "second bad", "third bad"}));
}

TEST_F(FileStoreTest, WriteKilledBetweenItsRenamesReadsTheOldSave) {
    FileStore store(folder_);
    // What a kill leaves after the old save became the last good copy: no save, a finished temp file.
    put(store.lastGoodPath(), saveWithGold(1).dump());
    put(store.tempPath(), saveWithGold(2).dump());
    EXPECT_EQ(store.read(), saveWithGold(1));
    ASSERT_TRUE(store.write(saveWithGold(3)));
    EXPECT_EQ(store.read(), saveWithGold(3));
    EXPECT_EQ(json::parse(contents(store.lastGoodPath())), saveWithGold(1));

    // A kill while the temp file was written leaves the save itself.
    put(store.tempPath(), "{\"savedOb");
    EXPECT_EQ(store.read(), saveWithGold(3));
}

TEST(DefaultSaveFolder, FollowsTheDataHome) {
    auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    };
    auto dataHome = keep("XDG_DATA_HOME");
    auto home = keep("HOME");
    setenv("XDG_DATA_HOME", "/data/home", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(defaultSaveFolder(), std::filesystem::path("/data/home/brasswick"));
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    EXPECT_EQ(defaultSaveFolder(), std::filesystem::path("/home/player/.local/share/brasswick"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultSaveFolder(), std::filesystem::path("/home/player/.local/share/brasswick"));
    unsetenv("HOME");
    EXPECT_EQ(defaultSaveFolder(), std::filesystem::path("brasswick"));
    restore("XDG_DATA_HOME", dataHome);
    restore("HOME", home);
}

}  // namespace bw::host
