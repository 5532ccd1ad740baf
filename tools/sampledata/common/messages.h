// What a generator run says: one line on stderr each, led by the program's
// name. A name that comes from outside the program (the folder named on
// the command line, the program's own name, an entry of the folder's list)
// is escaped before it is printed, so none of its bytes reaches the
// terminal as a control.
#pragma once

#include <string>

namespace sampledata {

// `text` as every program here prints a name: printable ASCII as it is and
// every other byte, and `"` and `\`, as \xHH (common/PrintableText.h).
std::string Escaped(const std::string& text);

// Escaped(text) cut to a few dozen characters, for an entry of a list that
// may be any length.
std::string Shown(const std::string& text);

// Prints "<program>: <what>\n" on stderr.
void Say(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace sampledata
