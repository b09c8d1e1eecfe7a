/*
 * Runs the save store against real files in a scratch folder. A write goes through a temporary
 * file and turns the old save into the last good copy; a read returns the save, falls back to that
 * copy when the save is damaged, or returns nothing. Two kinds of trouble are kept apart: damaged
 * contents are moved aside and saving goes on, while a save that cannot be read stays in place and
 * blocks the writes of that store object.
 */
#include "host/file_store.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace bw::host {

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// The gold amount is the mark by which the tests tell one save from another.
json saveWithGold(int gold) { return {{"savedObject", {{"heroObject", {{"gold", gold}}}}}}; }

class FileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(testing::TempDir()) / "brasswick_store" / test->name();
        // A run that was killed never reached TearDown, so leftovers are cleared before the test
        // as well.
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void put(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        // The unnamed stream closes at the end of the statement, so the bytes are in the file
        // before the next line reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Looks directly in the folder, not below it. Directory order is unspecified, so a caller must
    // not rely on which file comes first.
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
    // The first write had no save to keep; the second one turns gold 1 into the last good copy.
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
    // A folder where the temporary file belongs makes the write fail; on a first start there is
    // no previous save to speak of.
    fs::create_directories(store.tempPath() / "blocker");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.write(saveWithGold(1)));
    std::string first = testing::internal::GetCapturedStderr();
    EXPECT_NE(first.find("cannot create brasswick_save1false.json.tmp"), std::string::npos) << first;
    EXPECT_EQ(first.find("previous save"), std::string::npos) << first;
    fs::remove_all(store.tempPath());

    ASSERT_TRUE(store.write(saveWithGold(1)));
    // The entry inside keeps the folder from being removed as an empty one, so the path stays
    // blocked.
    fs::create_directories(store.tempPath() / "blocker");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.write(saveWithGold(2)));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("brasswick_save1false.json"), std::string::npos) << err;
    EXPECT_NE(err.find("previous save is kept"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(store.read(), saveWithGold(1));
}

TEST_F(FileStoreTest, DamagedSavesAreSetAside) {
    // Deeper than any save, and deeper than a reader that recursed could follow.
    std::string nested =
        "{\"savedObject\": {\"heroObject\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}}";
    // In order: an empty file, one cut off, two that are valid JSON but not an object, a
    // savedObject of the wrong type, a byte that UTF-8 never contains, and the deep nesting.
    const std::string bad[] = {
        "", "{\"savedObject\": {", "[1, 2]", "42", "{\"savedObject\": 3}", "{\"a\": \"\xff\"}", nested};
    for (const std::string& bytes : bad) {
        fs::remove_all(folder_);
        FileStore store(folder_);
        put(store.savePath(), bytes);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.read()) << bytes.substr(0, 40);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("brasswick_save1false.json: "), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_FALSE(fs::exists(store.savePath())) << bytes.substr(0, 40);
        auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u) << bytes.substr(0, 40);
        // Compared inside EXPECT_TRUE so that a failure does not print the nested input's 200,000
        // brackets.
        EXPECT_TRUE(contents(aside[0]) == bytes);
        // The save that was set aside does not stop the next write.
        EXPECT_TRUE(store.write(saveWithGold(1)));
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
    // The read moved the torn save aside, so the next write found no current save to turn into the
    // last good copy, and gold 1 stays.
    EXPECT_EQ(json::parse(contents(store.lastGoodPath())), saveWithGold(1));
}

TEST_F(FileStoreTest, ReadFailuresLeaveTheFilesAndHoldEveryWrite) {
    // What a read meets when the process has no file handles left: EMFILE at every open.
    auto withoutFileHandles = [](const std::function<void()>& act) {
        rlimit keep{};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &keep), 0);
        rlimit low = keep;
        // A low soft limit lets the loop below run out of handles after a few opens; the hard
        // limit is untouched, so the old value can be put back.
        low.rlim_cur = std::min<rlim_t>(keep.rlim_cur, 64);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
        std::vector<int> taken;
        // Takes the free handles until open fails, so that whatever `act` tries to open meets the
        // same error.
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(fd);
        act();
        for (int fd : taken) ::close(fd);
        setrlimit(RLIMIT_NOFILE, &keep);
    };
    struct Case {
        const char* cause;
        // Sets up the fault, calls the given read while it lasts and then undoes it, so that the
        // files can be checked afterwards.
        std::function<void(FileStore&, const std::function<void()>&)> meet;
        const char* says;
    };
    const Case cases[] = {
        {"too many open files", [&](FileStore&, auto& read) { withoutFileHandles(read); },
         "Too many open files"},
        // A read that fails after the open: read(2) gives EISDIR. The files are written below.
        {"the save is a folder",
         [&](FileStore& store, auto& read) {
             fs::rename(store.savePath(), folder_ / "moved.json");
             fs::create_directories(store.savePath());
             read();
             fs::remove(store.savePath());
             fs::rename(folder_ / "moved.json", store.savePath());
         },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder_);
        // Two writes leave gold 2 as the save and gold 1 as the last good copy. They go through
        // other objects, so the store under test starts with no history.
        FileStore(folder_).write(saveWithGold(1));
        FileStore(folder_).write(saveWithGold(2));
        FileStore store(folder_);
        std::optional<json> read;
        testing::internal::CaptureStderr();
        c.meet(store, [&] { read = store.read(); });
        std::string err = testing::internal::GetCapturedStderr();
        // The last good copy is there but is not returned: it is older than the save, which may
        // well be whole.
        EXPECT_FALSE(read) << c.cause;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("brasswick_save1false.json: cannot read: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_NE(err.find("this launch saves nothing"), std::string::npos) << err;
        EXPECT_TRUE(setAside().empty()) << c.cause;
        // Nothing this launch writes lands, and it says so no more.
        testing::internal::CaptureStderr();
        // The same object must refuse: its caller got nothing from the read, and writing a new
        // player's data would replace progress that is still on disk.
        EXPECT_FALSE(store.write(saveWithGold(3))) << c.cause;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(json::parse(contents(store.savePath())), saveWithGold(2)) << c.cause;
        EXPECT_EQ(json::parse(contents(store.lastGoodPath())), saveWithGold(1)) << c.cause;
        // Once the cause is gone, the next launch has the save.
        EXPECT_EQ(FileStore(folder_).read(), saveWithGold(2)) << c.cause;
    }
}

TEST_F(FileStoreTest, SetAsideNeverOverwritesAnEarlierOne) {
    FileStore store(folder_);
    testing::internal::CaptureStderr();
    // The three come in quick succession, and each needs a name of its own.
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
    // The finished temporary file holds the newer gold 2, yet the read passes it by and takes the
    // last good copy.
    EXPECT_EQ(store.read(), saveWithGold(1));
    ASSERT_TRUE(store.write(saveWithGold(3)));
    EXPECT_EQ(store.read(), saveWithGold(3));
    EXPECT_EQ(json::parse(contents(store.lastGoodPath())), saveWithGold(1));

    // A kill while the temp file was written leaves the save itself.
    put(store.tempPath(), "{\"savedOb");
    EXPECT_EQ(store.read(), saveWithGold(3));
}

TEST(DefaultSaveFolder, FollowsTheDataHome) {
    // Copies the value, since a later setenv may invalidate the pointer from getenv, and keeps
    // unset apart from empty.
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
    // A relative path does not count as a data home, so HOME decides, just as when the variable is
    // unset.
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    EXPECT_EQ(defaultSaveFolder(), std::filesystem::path("/home/player/.local/share/brasswick"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultSaveFolder(), std::filesystem::path("/home/player/.local/share/brasswick"));
    unsetenv("HOME");
    EXPECT_EQ(defaultSaveFolder(), std::filesystem::path("brasswick"));
    // The environment belongs to the whole process, so later tests would otherwise see the changed
    // values.
    restore("XDG_DATA_HOME", dataHome);
    restore("HOME", home);
}

}  // namespace bw::host
