// The files a generator run writes, all inside one data folder. Each is
// reached from that folder down without following a link. A regular file
// there that holds the bytes already is left as it is (a run on a folder
// that has not changed writes nothing); any other is written in full to a
// new temporary file of its own beside it and renamed over the old one: a
// run never writes through a link or into a file that another name or
// another run shares, and a file is either the old one or the new one.
// The run keeps the list of what it wrote (a file left as it was counts
// as written): the data folder's manifest is made from it, and a writer
// can ask whether another one already wrote a file.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace sampledata {

// Makes `dir` if it is missing and opens it as the folder every WriteFile
// writes into; false, with the reason named on stderr, when it cannot.
// The run then holds the folder until it ends, one run at a time: while
// another run holds it, this one says so on one line and waits.
bool OpenDataFolder(const std::string& dir);
// The data folder as opened (a descriptor), and as named.
int DataFolder();
const std::string& DataFolderName();

// Writes a file below the data folder (making its folders), as
// ReplaceFileAt does, and records it as written; the first that
// cannot be written is named on stderr with the reason. A folder on the
// way that is a link is not gone through: the write fails, naming it.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool WriteFile(const std::string& path, const std::string& text);
// Whether a WriteFile has failed in this process.
bool WriteFailed();
// Names `path` as a file that cannot be written, for the reason `err`,
// unless a failure was named before: the first one is the one to fix.
// Always false.
bool NameWriteFailure(const std::string& path, int err);

// Reads at most `limit` bytes of `fd` into `text`; false, with errno set,
// on an error.
bool ReadUpTo(int fd, size_t limit, std::string* text);

// Whether this run has written `path`.
bool Written(const std::string& path);
// Every file this run has written, relative to the data folder,
// '/'-separated.
const std::set<std::string>& WrittenEntries();

// Removes the temporary files that runs left behind (a run killed outright
// cannot remove its own), in the data folder and in every folder this run
// has written a file into. As the run holds the data folder, no other run
// is writing one of them; a run that could not hold it (the file system
// has no locks) removes none.
void RemoveLeftTemporaries();

// Replaces `name` in the open folder `folder` with `bytes`, by way of a
// new temporary file beside it (made with the usual permissions), unless
// it is a regular file that holds them already; on failure returns errno's
// reason and leaves no temporary file. Neither reports nor records
// anything.
int ReplaceFileAt(int folder, const std::string& name, const std::vector<uint8_t>& bytes);

}  // namespace sampledata
