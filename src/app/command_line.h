#pragma once
// The kingskey command line: which command runs, its options, and the help
// text of each command, all from one table of options.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kk::app {

enum class Command { Window, Headless, CheckContent, DiscoverContent };

struct CommandLine {
  Command command = Command::Window;
  bool help = false;     // print usage(command) and leave with status 0
  bool version = false;  // print the version and leave with status 0
  std::map<std::string, std::string> values;  // options with a value, last one given wins
  std::set<std::string> flags;                // options without a value that were given
  std::string error;                          // non-empty: a bad command line (status 2)

  bool has(const std::string& option) const { return values.count(option) || flags.count(option); }
  std::string value(const std::string& option, const std::string& fallback = {}) const {
    auto it = values.find(option);
    return it == values.end() ? fallback : it->second;
  }
};

// Parses the arguments after the program name. The first argument may name
// a command (headless, check-content, discover-content); without one the
// game opens its window.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The help text of one command: its synopsis and every option it takes.
std::string usage(Command command);

// The command's name as typed ("kingskey headless"), for messages.
std::string commandName(Command command);

// A window size as typed ("1080x1920"): width and height, or nothing.
std::optional<std::pair<int, int>> windowSize(const std::string& text);

}  // namespace kk::app
