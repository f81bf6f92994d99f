// The command line: what each command accepts, and that every bad line is
// refused with a message naming the offending word.
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace kk::app {
namespace {

TEST(CommandLine, TheRunnersOptionsAreTakenAsTheyAlwaysWere) {
  // The list starts with the command word; the program's own name is not part of it.
  CommandLine cl = parseCommandLine({"headless", "--start-scene", "GameScene", "--save-dir", "/tmp/x", "--script",
                                     "s.txt", "--device-language", "Korean", "--ads", "nofill", "--debug",
                                     "--no-content"});
  // An empty error means the line was accepted. The test stops here otherwise, since the values
  // below would say nothing about a refused line.
  ASSERT_EQ(cl.error, "");
  EXPECT_EQ(cl.command, Command::Headless);
  EXPECT_EQ(cl.value("--start-scene"), "GameScene");
  EXPECT_EQ(cl.value("--save-dir"), "/tmp/x");
  EXPECT_EQ(cl.value("--script"), "s.txt");
  EXPECT_EQ(cl.value("--device-language"), "Korean");
  EXPECT_EQ(cl.value("--ads"), "nofill");
  // Options without a value are asked for with has(), those with one through value().
  EXPECT_TRUE(cl.has("--debug"));
  EXPECT_TRUE(cl.has("--no-content"));
  // A repeated option: the last one counts, as before.
  EXPECT_EQ(parseCommandLine({"headless", "--ads", "nofill", "--ads", "fill"}).value("--ads"), "fill");
  // A value may look like anything, a dash included.
  EXPECT_EQ(parseCommandLine({"headless", "--device-language", "--debug"}).value("--device-language"), "--debug");
}

TEST(CommandLine, CommandsHelpAndVersion) {
  struct Case {
    std::vector<std::string> args;
    Command command;
    bool help, version;
  };
  // Without a command word the window is chosen, even for an empty line. A help request keeps the
  // command it was given with, so that the matching help can be printed, and --version is accepted
  // here only without a command.
  const Case cases[] = {
      {{}, Command::Window, false, false},
      {{"--help"}, Command::Window, true, false},
      {{"-h"}, Command::Window, true, false},
      {{"--debug", "--help"}, Command::Window, true, false},  // help anywhere, not only first
      {{"--version"}, Command::Window, false, true},
      {{"headless", "--help"}, Command::Headless, true, false},
      {{"headless", "--save-dir", "d", "-h"}, Command::Headless, true, false},
      {{"check-content"}, Command::CheckContent, false, false},
      {{"check-content", "--help"}, Command::CheckContent, true, false},
      {{"discover-content"}, Command::DiscoverContent, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    CommandLine cl = parseCommandLine(c.args);
    // Asking for help or the version is a valid line, so it must not set an error either.
    EXPECT_EQ(cl.error, "");
    EXPECT_EQ(cl.command, c.command);
    EXPECT_EQ(cl.help, c.help);
    EXPECT_EQ(cl.version, c.version);
  }
}

TEST(CommandLine, BadLinesNameTheBadWord) {
  // An unknown option is reported with the command that refused it, plain "kingskey" standing for
  // the window. A bad value is reported with its option, the accepted form and the word given.
  // "-1" is read as the value of --quit-after and refused as a number, not taken for an option.
  // "1080x1920x2" shows that the whole text must fit the form, and "10x10" that a well-formed size
  // can still be refused.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--no-such-option"}, "kingskey: unknown option --no-such-option"},
      {{"headless", "--fast"}, "kingskey headless: unknown option --fast"},
      {{"headless", "--ads", "sometimes"}, "option --ads takes fill|nofill, not sometimes"},
      {{"headless", "--save-dir"}, "option --save-dir needs a value DIR"},
      {{"headless", "GameScene"}, "unexpected argument GameScene"},
      // Options of one command are not taken by another.
      {{"--script", "s.txt"}, "kingskey: unknown option --script"},
      {{"--no-content"}, "kingskey: unknown option --no-content"},
      {{"headless", "--quit-after", "3"}, "kingskey headless: unknown option --quit-after"},
      {{"check-content", "--debug"}, "kingskey check-content: unknown option --debug"},
      {{"headless", "--version"}, "kingskey headless: unknown option --version"},
      {{"--quit-after", "soon"}, "option --quit-after takes a number of seconds, not soon"},
      {{"--quit-after", "-1"}, "option --quit-after takes a number of seconds, not -1"},
      {{"--window-size", "big"}, "option --window-size takes a size such as 1080x1920, not big"},
      {{"--window-size", "1080x"}, "option --window-size takes a size such as 1080x1920, not 1080x"},
      {{"--window-size", "1080x1920x2"}, "option --window-size takes a size such as 1080x1920, not 1080x1920x2"},
      {{"--window-size", "10x10"}, "option --window-size takes a size such as 1080x1920, not 10x10"},
      // The measuring options of the window are not the runner's.
      {{"headless", "--window-size", "1080x1920"}, "kingskey headless: unknown option --window-size"},
      {{"headless", "--draw-every-frame"}, "kingskey headless: unknown option --draw-every-frame"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    CommandLine cl = parseCommandLine(args);
    // The message is searched for rather than compared whole, so the error may carry more text
    // around it.
    EXPECT_NE(cl.error.find(message), std::string::npos) << cl.error;
  }
}

TEST(CommandLine, TheWindowSizeIsTakenAsWidthAndHeight) {
  CommandLine cl = parseCommandLine({"--window-size", "1080x1920", "--draw-every-frame"});
  ASSERT_EQ(cl.error, "");
  // The parser keeps the size as text, and windowSize turns it into numbers, width first.
  EXPECT_EQ(windowSize(cl.value("--window-size")), (std::pair{1080, 1920}));
  EXPECT_TRUE(cl.has("--draw-every-frame"));
  // An empty text gives no size at all, so a caller must check the result before using it.
  EXPECT_EQ(windowSize(""), std::nullopt);
}

TEST(CommandLine, EachCommandsHelpListsExactlyItsOwnOptions) {
  // The option words include their value names, so the help has to say what each option takes. The
  // window's help also lists the other commands, as it is the one shown when no command is given.
  const std::pair<Command, std::vector<std::string>> cases[] = {
      {Command::Headless,
       {"--start-scene NAME", "--save-dir DIR", "--script FILE", "--device-language LANG", "--ads fill|nofill",
        "--debug", "--no-content"}},
      {Command::Window, {"--start-scene NAME", "--save-dir DIR", "--device-language LANG", "--ads fill|nofill",
                         "--debug", "--version", "headless", "check-content", "discover-content"}},
  };
  for (const auto& [command, words] : cases) {
    std::string text = usage(command);
    // A failure prints the missing word together with the whole help text.
    for (const std::string& w : words) EXPECT_NE(text.find(w), std::string::npos) << w << " in\n" << text;
  }
  // These options each belong to another command: --script to headless, --quit-after to the
  // window, and --save-dir to both of those but not to check-content.
  EXPECT_EQ(usage(Command::Window).find("--script FILE"), std::string::npos);
  EXPECT_EQ(usage(Command::Headless).find("--quit-after"), std::string::npos);
  EXPECT_EQ(usage(Command::CheckContent).find("--save-dir"), std::string::npos);
}

}  // namespace
}  // namespace kk::app
