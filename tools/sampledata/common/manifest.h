// The data folder's manifest: `.generated`, the paths (relative to the
// folder, '/'-separated, sorted, one a line) of the files the last run
// wrote. A run removes the listed files it no longer writes, so everything
// else in the folder (a player's settings, screenshots, logs) is left alone.
// The manifest is read as untrusted input: an entry that is not a plain
// relative path inside the folder is ignored, and a removal never goes
// through a symbolic link.
#pragma once

#include <set>
#include <string>

namespace sampledata {

constexpr const char kManifestName[] = ".generated";

// Whether `entry` may name a generated file: relative, with no empty, "."
// or ".." component, and not the manifest itself.
bool IsManifestEntry(const std::string& entry);

// Reads DIR's manifest into `entries` (none when there is no manifest);
// false, with the reason named on stderr, when it is there but cannot be
// read. Entries that are not IsManifestEntry are named and left out.
bool ReadManifest(const std::string& dir, std::set<std::string>* entries);

// Removes DIR/entry if it is a regular file reached through DIR's own
// folders (no links), then those of its folders that are left empty, below
// DIR. Anything else there (a folder, a link) is kept and named on stderr.
// False, with the reason named, only when a removal fails.
bool RemoveStale(const std::string& dir, const std::string& entry);

// Replaces DIR's manifest with `entries`; false, named on stderr, on failure.
bool WriteManifest(const std::string& dir, const std::set<std::string>& entries);

}  // namespace sampledata
