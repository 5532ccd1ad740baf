// The data folder's manifest: `.generated`, the paths (relative to the
// folder, '/'-separated, sorted, one a line) of the files the last run
// wrote. A run removes the listed files it no longer writes, so everything
// else in the folder (a player's settings, screenshots, logs) is left alone.
// The manifest is read as untrusted input: only a regular file is read,
// never more than kMaxManifestBytes of it; an entry that could not name a
// generated file is dropped; and a removal never goes through a link.
#pragma once

#include <cstddef>
#include <set>
#include <string>

namespace sampledata {

constexpr const char kManifestName[] = ".generated";
// Far above any real manifest (a few KB); a longer one is not read.
constexpr size_t kMaxManifestBytes = 1 << 20;

// Whether `entry` names a file the games themselves write in their data
// folder: their settings ("setting.dat", and "setting.dat.tmp..." while it
// is saved) and screenshots ("*.bmp"), in any folder of it and with the
// letters in either case. No generator writes such a name.
bool IsGamesOwnFile(const std::string& entry);

// Whether `entry` may name a generated file: relative, of printable ASCII,
// with no empty, "." or ".." component nor one too long for a file name,
// neither the manifest itself nor one of the games' own files.
bool IsManifestEntry(const std::string& entry);

// Reads the data folder's manifest into `entries` (none when there is no
// manifest). False, with the reason named on stderr, when there is one
// that is not a regular file or cannot be read. A manifest over
// kMaxManifestBytes is named and lists nothing; entries that are not
// IsManifestEntry are named together on one line and left out.
bool ReadManifest(std::set<std::string>* entries);

// Removes each of `stale` that is a regular file reached through the data
// folder's own folders (no links), then those of its folders that are left
// empty, below the data folder. Anything else there (a folder, a link) is
// kept. What is kept, and what cannot be removed, is named on one line
// each, with a count and an example. Entries whose removal failed are
// added to `stillListed`, for the next run to try again; false when there
// are any.
bool RemoveStaleEntries(const std::set<std::string>& stale, std::set<std::string>* stillListed);

// Replaces the data folder's manifest with `entries`; false, named on
// stderr, on failure.
bool WriteManifest(const std::set<std::string>& entries);

}  // namespace sampledata
