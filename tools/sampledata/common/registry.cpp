#include "registry.h"

#include <cstdio>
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
    bool ok = true;
    for (const auto& [name, writer] : Writers()) {
        if (!writer(dataDir)) {
            std::fprintf(stderr, "sample data: %s failed\n", name.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace sampledata
