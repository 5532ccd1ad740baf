// The files a generator run writes. Each is written in full to a temporary
// file beside it and renamed over the old one, so a run never writes
// through a link or into a file another name shares, and a file is either
// the old one or the new one. The run keeps the list of what it wrote: the
// data folder's manifest is made from it, and a writer can ask whether
// another one already wrote a file.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace sampledata {

// Writes a file (making its folders); the first that cannot be written is
// named on stderr with the reason.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool WriteFile(const std::string& path, const std::string& text);
// Whether a WriteFile has failed in this process.
bool WriteFailed();

// Whether this run has written `path` (compared after normalising).
bool Written(const std::string& path);
// Every path this run has written, normalised.
const std::set<std::string>& WrittenPaths();

// Replaces `path` with `bytes` by way of a temporary file beside it (made
// with the usual permissions); on failure returns errno's reason and
// leaves no temporary file. Neither reports nor records anything.
int ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace sampledata
