/*
 * Turns the arguments into a CommandLine and writes each command's help, both driven by the two
 * constant tables. parseCommandLine first settles the command, since that decides which options
 * count, then checks the options against their rows; it stops at the first bad argument and leaves
 * the message in error. usage walks the same rows, so a new option shows up in the help and the
 * parser together, though a new kind of value check needs code in the parser.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace kk::app {

namespace {

// One bit a command, from its place in the enum: Window 1, Headless 2, CheckContent 4,
// DiscoverContent 8; kPlay below is therefore 3.
constexpr unsigned bit(Command c) { return 1u << static_cast<unsigned>(c); }
constexpr unsigned kPlay = bit(Command::Window) | bit(Command::Headless);

// One option. metavar does double duty: the help prints it, and parseCommandLine compares its text
// to choose the value check, so renaming SECONDS or WIDTHxHEIGHT in a row drops that check.
struct OptionRow {
  const char* name;
  const char* metavar;  // nullptr: a switch without a value
  const char* choices;  // space-separated allowed values, or nullptr for any
  unsigned commands;    // the commands that take it
  const char* help;
};

// Every option of every command. The help texts, the checks and what each
// command accepts all come from these rows.
constexpr OptionRow kOptions[] = {
    {"--start-scene", "NAME", nullptr, kPlay, "the scene to start in (default TitleScene)"},
    {"--save-dir", "DIR", nullptr, kPlay,
     "the folder of SaveFile.es3 (default $XDG_DATA_HOME/kingskey, else ~/.local/share/kingskey)"},
    {"--script", "FILE", nullptr, bit(Command::Headless), "read the commands from FILE instead of standard input"},
    {"--device-language", "LANG", nullptr, kPlay,
     "the device's language: English, Japanese, Korean, Russian, Spanish, ChineseSimplified, ChineseTraditional or any "
     "other name"},
    {"--ads", "fill|nofill", "fill nofill", kPlay, "whether advert requests are answered with an advert"},
    {"--debug", nullptr, nullptr, kPlay, "a developer build: the developer panel and internal names"},
    {"--no-content", nullptr, nullptr, bit(Command::Headless), "run the logic alone, without the scene files"},
    {"--quit-after", "SECONDS", nullptr, bit(Command::Window), "close the window after SECONDS (for tools)"},
    {"--screenshot-on-quit", "FILE", nullptr, bit(Command::Window), "write the last frame to FILE as a PNG (for tools)"},
    {"--window-size", "WIDTHxHEIGHT", nullptr, bit(Command::Window),
     "the window's size in screen points (default 540x960)"},
    {"--draw-every-frame", nullptr, nullptr, bit(Command::Window),
     "draw every frame, changed or not (for measuring what drawing costs)"},
};

struct CommandRow {
  Command command;
  const char* word;  // as typed after the program name; "" for the window
  const char* summary;
};

constexpr CommandRow kCommands[] = {
    {Command::Window, "", "play in a window"},
    {Command::Headless, "headless",
     "play without a window: one script command a line from standard input or --script, one trace line per event"},
    {Command::CheckContent, "check-content", "report what the scenes lack that the logic addresses"},
    {Command::DiscoverContent, "discover-content", "print, as JSON, what the logic addresses in each scene"},
};

const CommandRow& rowOf(Command c) {
  for (const CommandRow& r : kCommands)
    if (r.command == c) return r;
  return kCommands[0];
}

const OptionRow* findOption(const std::string& name) {
  for (const OptionRow& o : kOptions)
    if (name == o.name) return &o;
  return nullptr;
}

// Compares whole words: with the choices "fill nofill", both "no" and an empty value are refused.
bool allowed(const OptionRow& o, const std::string& v) {
  if (!o.choices) return true;
  std::istringstream words(o.choices);
  for (std::string w; words >> w;)
    if (w == v) return true;
  return false;
}

// The whole text must be read: "2.5" passes, "5s" stops at the s and fails, and "-1" fails the
// sign test. Empty text is refused first, since strtod would read it as 0 with end at the
// terminator.
bool isNumber(const std::string& v) {
  if (v.empty()) return false;
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  return *end == '\0' && d >= 0;
}

}  // namespace

std::optional<std::pair<int, int>> windowSize(const std::string& text) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  // The fourth conversion is there to catch trailing text: "1080x1920" fills three fields,
  // "1080x1920p" fills four and is refused. "1080*1920" also fills three, hence the look at x.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x') return std::nullopt;
  if (w < 64 || h < 64 || w > 16384 || h > 16384) return std::nullopt;
  return std::pair{w, h};
}

std::string commandName(Command command) {
  const CommandRow& r = rowOf(command);
  return *r.word ? std::string("kingskey ") + r.word : "kingskey";
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  size_t i = 0;
  if (!args.empty()) {
    // Only the first argument can be a command; the window's empty word is skipped so that an
    // empty argument does not match it.
    for (const CommandRow& r : kCommands)
      if (*r.word && args[0] == r.word) {
        cl.command = r.command;
        i = 1;
      }
  }
  const std::string name = commandName(cl.command);
  // Returns a copy of cl as parsed so far, so options read before the bad one are still in it
  // beside the error.
  auto fail = [&](const std::string& message) {
    cl.error = name + ": " + message + " (see " + name + " --help)";
    return cl;
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Parsing goes on after --help, so a bad argument later on still sets error.
    if (a == "--help" || a == "-h") {
      cl.help = true;
      continue;
    }
    if (a == "--version" && cl.command == Command::Window) {
      cl.version = true;
      continue;
    }
    const OptionRow* o = findOption(a);
    // An option of another command is refused as unknown: "--script" without headless ends here. A
    // lone "-" is an unexpected argument, not an option.
    if (!o || !(o->commands & bit(cl.command))) {
      if (a.size() > 1 && a[0] == '-') return fail("unknown option " + a);
      return fail("unexpected argument " + a);
    }
    if (!o->metavar) {
      cl.flags.insert(a);
      continue;
    }
    if (i + 1 >= args.size()) return fail("option " + a + " needs a value " + o->metavar);
    // The next argument is the value whatever it looks like, even one that starts with dashes.
    const std::string& v = args[++i];
    if (!allowed(*o, v)) return fail("option " + a + " takes " + o->metavar + ", not " + v);
    if (std::string(o->metavar) == "SECONDS" && !isNumber(v))
      return fail("option " + a + " takes a number of seconds, not " + v);
    if (std::string(o->metavar) == "WIDTHxHEIGHT" && !windowSize(v))
      return fail("option " + a + " takes a size such as 1080x1920, not " + v);
    cl.values[a] = v;
  }
  return cl;
}

std::string usage(Command command) {
  const CommandRow& r = rowOf(command);
  std::ostringstream out;
  out << "usage: " << commandName(command);
  for (const OptionRow& o : kOptions)
    if (o.commands & bit(command)) out << " [" << o.name << (o.metavar ? std::string(" ") + o.metavar : "") << "]";
  out << "\n\n" << r.summary << ".\n";
  bool any = false;
  for (const OptionRow& o : kOptions) {
    if (!(o.commands & bit(command))) continue;
    // The heading waits for the first option, so check-content, which takes none, prints no
    // heading.
    if (!any) out << "\noptions:\n";
    any = true;
    std::string head = std::string("  ") + o.name + (o.metavar ? std::string(" ") + o.metavar : "");
    // Help texts start at column 30: "  --ads fill|nofill" has 19 characters and gets 11 spaces. A
    // head of 30 or more gets one space, since the unsigned subtraction would wrap.
    out << head << std::string(head.size() < 30 ? 30 - head.size() : 1, ' ') << o.help << "\n";
  }
  out << "  --help, -h                  this help\n";
  if (command == Command::Headless)
    out << "\nscript commands, one a line (blank lines and lines starting with # are skipped):\n"
           "  tap HANDLER                 tap the visible control bound to HANDLER\n"
           "  call METHOD                 run METHOD now, as a delayed call coming due would\n"
           "  wait SECONDS                advance the clock, running whatever falls due\n"
           "  click X Y                   a tap at logical screen coordinates\n"
           "  ad KIND EVENT               an advert callback (rewarded, interstitial, banner1, banner2;\n"
           "                              loaded, failed, closed, reward)\n"
           "  dump                        print the state of every live controller as JSON\n"
           "  screenshot FILE             render the current frame to a PNG\n"
           "\nexit status 0 when the script ran to its end, 2 on a bad command line or script line.\n";
  if (command == Command::Window) {
    out << "  --version                   the game's version\n\ncommands:\n";
    for (const CommandRow& c : kCommands)
      if (*c.word) {
        std::string head = std::string("  ") + c.word;
        // This padding needs command words of at most 28 characters; the longest,
        // discover-content, has 16.
        out << head << std::string(30 - head.size(), ' ') << c.summary << "\n";
      }
    out << "\n'kingskey COMMAND --help' tells a command's options.\n"
           "KINGSKEY_ASSETS names the game's data folder (scenes, sounds, words) when it is not where the program "
           "looks.\n";
  }
  return out.str();
}

}  // namespace kk::app
