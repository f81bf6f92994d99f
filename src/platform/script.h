#pragma once
// The script language of `kingskey headless`: one command a line.
#include <istream>
#include <ostream>
#include <string>

#include "platform/host.h"

namespace kk {

// Runs every line of `in` against the host. Returns 0 when the script ran to
// its end, 2 on a bad line (after writing a message naming it to `err`).
int runScript(Host& host, std::istream& in, std::ostream& err, const std::string& sourceName = "script");

}  // namespace kk
