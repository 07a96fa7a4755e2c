/*
 * Hands data to a FileWriter and checks what reaches the disk and what the writer says about it.
 * Put returns a ticket, and ProgressOf tells for a file and ticket whether that data waits, was
 * written, was replaced or failed. Hold keeps data waiting, which lets a test look at the queue
 * before a Wait call or the writer's end brings it to disk.
 */
#include "platform/file_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "playtest/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<const Value> Data(std::string text) { return std::make_shared<const Value>(std::move(text)); }

// The text that the file holds; empty when it cannot be read.
std::string Held(const fs::path& file) {
  // Data of another type than text also counts as empty, as the pointer is then null.
  const StoredFile stored = ReadStoredFile(file);
  const auto* text = stored.data.As<std::string>();
  return stored.status == StoredFile::Status::Read && text ? *text : "";
}

class Writer : public testing::Test {
 protected:
  fs::path Path(const char* name) const { return folder_.path() / name; }

  playtest::TempDir folder_;
  FileWriter writer_;
};

TEST_F(Writer, WhileTheDiskIsSlowOnlyTheNewestOfAFileIsWritten) {
  // Without the hold the first data could be on disk before the last is put, and its ticket might
  // not read Replaced.
  writer_.Hold(true);
  const FileWriter::Ticket first = writer_.Put(Path("a"), Data("first"));
  const FileWriter::Ticket other = writer_.Put(Path("b"), Data("other"));
  const FileWriter::Ticket last = writer_.Put(Path("a"), Data("last"));
  EXPECT_EQ(writer_.ProgressOf(Path("a"), first), FileWriter::Progress::Replaced);
  EXPECT_EQ(writer_.ProgressOf(Path("a"), last), FileWriter::Progress::Waiting);
  EXPECT_FALSE(fs::exists(Path("a")) || fs::exists(Path("b"))) << "held, it writes nothing";

  // The hold was not lifted, yet waiting writes what is queued; otherwise this call could not
  // return.
  writer_.WaitForAll();
  EXPECT_EQ(Held(Path("a")), "last");
  EXPECT_EQ(Held(Path("b")), "other");
  EXPECT_EQ(writer_.ProgressOf(Path("a"), last), FileWriter::Progress::Written);
  EXPECT_EQ(writer_.ProgressOf(Path("b"), other), FileWriter::Progress::Written);
  // The stamp belongs to the ticket whose data was written. The replaced ticket has none, although
  // its file exists by now.
  EXPECT_EQ(writer_.StampAfter(Path("a"), last), StampOf(Path("a")));
  EXPECT_EQ(writer_.StampAfter(Path("a"), first), std::nullopt);
  EXPECT_TRUE(writer_.TakeFailures().empty());
}

// Most of these come while the file is being written, and must be written after that write.
TEST_F(Writer, ADataHandedOverInMidWriteIsWrittenAfterIt) {
  FileWriter::Ticket ticket = 0;
  for (int put = 0; put < 300; ++put) ticket = writer_.Put(Path("a"), Data(std::to_string(put)));
  writer_.Wait(Path("a"));
  // Skipping numbers in between is fine, but the last one put, 299, must be what stays.
  EXPECT_EQ(Held(Path("a")), "299");
  EXPECT_EQ(writer_.ProgressOf(Path("a"), ticket), FileWriter::Progress::Written);
}

TEST_F(Writer, ADroppedFileIsNotWritten) {
  writer_.Hold(true);
  const FileWriter::Ticket ticket = writer_.Put(Path("a"), Data("gone"));
  writer_.Put(Path("b"), Data("kept"));
  writer_.Drop(Path("a"));
  // A dropped ticket reads Replaced as well, though no newer data took its place.
  EXPECT_EQ(writer_.ProgressOf(Path("a"), ticket), FileWriter::Progress::Replaced);
  writer_.WaitForAll();
  EXPECT_FALSE(fs::exists(Path("a")));
  EXPECT_EQ(Held(Path("b")), "kept");
}

TEST_F(Writer, FailuresAreKeptForTheGamesThread) {
  // A plain file stands where the parent folder is needed, so the write below it cannot succeed,
  // whatever rights the user has.
  std::ofstream(Path("plain")) << "a file where a folder should be";
  const FileWriter::Ticket ticket = writer_.Put(Path("plain") / "a", Data("lost"));
  writer_.Put(Path("a"), Data("written"));
  writer_.WaitForAll();
  EXPECT_EQ(writer_.ProgressOf(Path("plain") / "a", ticket), FileWriter::Progress::Failed);
  const std::vector<FileWriter::Failure> failures = writer_.TakeFailures();
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures[0].file, Path("plain") / "a");
  EXPECT_TRUE(failures[0].error);
  EXPECT_TRUE(writer_.TakeFailures().empty()) << "each is told once";
  // The failure of one file does not keep the next from being written.
  EXPECT_EQ(Held(Path("a")), "written");
}

// What stands where a file is first written is not the file: a folder there is left alone, and is no reason to stop
// saving; a link at the next name is not written through either.
TEST_F(Writer, AFolderWhereTheFileIsFirstWrittenDoesNotStopIt) {
  // The folder has content, so a plain remove would not clear it out of the way.
  fs::create_directories(Path("a.new") / "inside");
  std::ofstream(Path("a.new") / "inside" / "kept") << "kept";
  std::ofstream(Path("beside")) << "beside";
  fs::create_symlink(Path("beside"), Path("a.new-1"));
  // The second round writes over a file that exists by then, with the folder still in place.
  for (const char* text : {"first", "second"}) {
    writer_.Put(Path("a"), Data(text));
    writer_.Wait(Path("a"));
    EXPECT_EQ(Held(Path("a")), text);
  }
  EXPECT_TRUE(writer_.TakeFailures().empty());
  std::string beside;
  std::getline(std::ifstream(Path("beside")), beside);
  EXPECT_EQ(beside, "beside");
  EXPECT_TRUE(fs::is_regular_file(Path("a.new") / "inside" / "kept"));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder_.path())) left.push_back(entry.path().filename());
  // The link a.new-1 is gone from the list, while the file it pointed to is there with its old
  // text.
  EXPECT_THAT(left, testing::UnorderedElementsAre("a", "a.new", "beside")) << "nothing else is left behind";
}

TEST_F(Writer, ItsEndWritesWhatWaitsEvenWhileHeld) {
  {
    // A writer of its own, not the fixture's, so that its destructor runs before the file is read.
    FileWriter writer;
    writer.Hold(true);
    writer.Put(Path("a"), Data("last"));
  }
  EXPECT_EQ(Held(Path("a")), "last");
}

}  // namespace
}  // namespace platform
