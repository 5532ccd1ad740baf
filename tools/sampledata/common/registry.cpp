#include "registry.h"

#include "files.h"
#include "messages.h"

#include <map>

namespace sampledata {

namespace {
std::map<std::string, Writer>& Writers() {
    static std::map<std::string, Writer> writers;
    return writers;
}
}  // namespace

Registrar::Registrar(const char* name, Writer writer) { Writers()[name] = writer; }

bool RunAllWriters(const std::string& dataDir) {
    for (const auto& [name, writer] : Writers()) {
        // A file that cannot be written has been named; the rest would
        // most likely fail the same way.
        if (!writer(dataDir)) {
            if (!WriteFailed()) Say("writing %s failed", name.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace sampledata
