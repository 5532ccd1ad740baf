// Each part of a game's sample data registers a writer; the generator's
// main runs them all in name order into one folder.
#pragma once

#include <string>

namespace sampledata {

using Writer = bool (*)(const std::string& dataDir);

struct Registrar {
    Registrar(const char* name, Writer writer);
};

// Runs every registered writer in name order; false if any failed.
bool RunAllWriters(const std::string& dataDir);

}  // namespace sampledata

// Registers `fn` under `name` (a unique identifier) at start-up.
#define SAMPLEDATA_WRITER(name, fn) \
    static ::sampledata::Registrar sampledata_registrar_##name(#name, fn)
