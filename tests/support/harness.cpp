/*
 * Builds a scene on a recording host and turns the trace it writes into lists of steps that tests
 * can compare. The constructor only registers how the game scene is made; a scene exists once
 * start() or load() has run, and gm() throws before that. Taps, calls and waits then append to one
 * growing text buffer, and lines() splits it afresh on each query. A mark is simply a count of
 * lines, so a test takes it before acting and reads from there on afterwards. The remaining
 * helpers strip time stamps, filter steps and check them against expected lists or golden files.
 */
#include "harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <stdexcept>

namespace kk::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The process id keeps test programs running side by side apart, and the counter keeps apart the
  // folders of one process. The random number covers a process id used again while an old folder
  // is still there: create_directories accepts an existing folder without complaint, so a clash
  // would go unnoticed.
  path_ = fs::temp_directory_path() /
          ("kingskey-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code form does not report a failed removal by throwing, which a destructor must not
  // do; a folder that cannot be removed is left behind silently.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

TestGame::TestGame(GameOptions options) : options_(std::move(options)) {
  HostOptions h = options_.host;
  h.saveDir = dir_.path();
  // Only the literal "assets" is swapped for the build's own assets path, so a test that names
  // another folder keeps it. The save folder above is replaced whatever the test set.
  if (h.assetsDir == "assets") h.assetsDir = KK_ASSETS_DIR;
  // The lambda runs later, when the scene is built, and reads options_ through `this`; that is why
  // the options are kept as a member. Extra controllers go into the list ahead of the GameManager,
  // and a factory that returns null adds no slot.
  catalog_.add("GameScene", [this](ScenePort& port, const SceneSettings& s) {
    std::vector<ControllerSlot> out;
    for (auto& [object, make] : options_.extraControllers)
      if (auto c = make(port, s)) out.push_back({object, std::move(c)});
    auto gm = std::make_unique<GameManager>(port, s, options_.modules);
    if (options_.configure) options_.configure(*gm);
    out.push_back(ControllerSlot{"GameManager", std::move(gm)});
    return out;
  });
  if (options_.moreScenes) options_.moreScenes(catalog_);
  host_ = std::make_unique<Host>(h, catalog_, out_);
}

TestGame::~TestGame() = default;

void TestGame::start() { load("GameScene"); }

void TestGame::load(const std::string& scene) {
  std::string error;
  // A failed ASSERT leaves only this function. The calling test runs on unless it checks for fatal
  // failures itself.
  ASSERT_TRUE(host_->loadScene(scene, &error)) << error;
}

// Adding 0.5 before the cast rounds to the nearest millisecond instead of cutting off: 0.0126 s
// gives 12.6, then 13.1, so 13.
void TestGame::wait(double seconds) { host_->advance(static_cast<int64_t>(seconds * 1000.0 + 0.5)); }

GameManager& TestGame::gm() {
  auto* g = host_->find<GameManager>();
  if (!g) throw std::runtime_error("no GameManager in the current scene");
  return *g;
}

std::vector<std::string> TestGame::lines() const {
  std::vector<std::string> r;
  std::istringstream in(out_.str());
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

std::vector<std::string> TestGame::linesSince(size_t m) const {
  auto all = lines();
  // A mark equal to the line count means nothing was written since, and gives an empty list; a
  // larger one would put the start iterator past the end.
  if (m >= all.size()) return {};
  return {all.begin() + static_cast<long>(m), all.end()};
}

bool TestGame::has(const std::string& line) const {
  for (const auto& l : lines())
    if (l == line) return true;
  return false;
}

std::vector<std::string> TestGame::matching(const std::string& prefix) const {
  std::vector<std::string> r;
  for (const auto& l : lines()) {
    // The text begins after the first space: in "0.300 show map1_1[20]" that space is at 5, so the
    // comparison starts at 6. Lines with no space are left out here, while untimed() keeps them
    // whole.
    auto sp = l.find(' ');
    if (sp != std::string::npos && l.compare(sp + 1, prefix.size(), prefix) == 0) r.push_back(l);
  }
  return r;
}

std::string at(std::string_view group, int slot) { return std::string(group) + "[" + std::to_string(slot) + "]"; }

bool& flagOf(GameManager& gm, std::string_view name) {
  bool* f = gm.flag(name);
  if (!f) {
    // ADD_FAILURE records the name but does not stop the test, and a function returning a
    // reference has nothing to return here, so the throw has to follow.
    ADD_FAILURE() << "the game has no flag named " << name;
    throw std::invalid_argument("no flag named " + std::string(name));
  }
  return *f;
}

bool& flagOf(TestGame& g, std::string_view name) { return flagOf(g.gm(), name); }

Steps untimed(const std::vector<std::string>& lines) {
  Steps out;
  for (const auto& l : lines) {
    const auto space = l.find(' ');
    out.push_back(space == std::string::npos ? l : l.substr(space + 1));
  }
  return out;
}

Steps textSince(const TestGame& g, size_t mark) { return untimed(g.linesSince(mark)); }

Steps linesAt(const std::vector<std::string>& lines, std::string_view time) {
  Steps out;
  // The added space makes the whole stamp match: "6.70" does not pick up a line stamped "6.700".
  const std::string stamp = std::string(time) + " ";
  for (const auto& l : lines)
    if (l.starts_with(stamp)) out.push_back(l.substr(stamp.size()));
  return out;
}

Steps only(const Steps& steps, std::initializer_list<std::string_view> prefixes) {
  Steps out;
  for (const auto& s : steps)
    for (auto p : prefixes)
      if (s.starts_with(p)) {
        out.push_back(s);
        // Without the break, a step that starts with two of the prefixes would be listed twice.
        break;
      }
  return out;
}

void expectTapEffects(TestGame& g, const std::vector<TapEffect>& cases) {
  for (const TapEffect& c : cases) {
    SCOPED_TRACE(c.control);
    // Marked before the tap, so the tap's own line is part of the comparison. The cases share one
    // game, so each starts from the state the earlier taps left.
    const size_t m = g.mark();
    g.tap(c.control);
    Steps expected = {"tap " + c.control};
    expected.insert(expected.end(), c.effect.begin(), c.effect.end());
    EXPECT_EQ(textSince(g, m), expected);
  }
}

void expectGolden(const Steps& actual, const std::string& name) {
  const fs::path file = fs::path(KK_TEST_DATA_DIR) / "golden" / (name + ".txt");
  const char* update = std::getenv("KK_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (const auto& s : actual) out << s << "\n";
    std::cout << "[ golden ] wrote " << file.string() << "\n";
    return;
  }
  std::ifstream in(file, std::ios::binary);
  // A missing file is a failure, not an empty expectation, so a new golden test cannot pass before
  // its file is written.
  if (!in) {
    ADD_FAILURE() << "no golden file " << file.string() << "; run the test with KK_UPDATE_GOLDEN=1 to write it";
    return;
  }
  Steps expected;
  for (std::string l; std::getline(in, l);) expected.push_back(l);
  if (expected == actual) return;
  // The first difference, then both whole lists.
  size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  // Here i is the number of leading steps that agree, and i + 1 is the step counted from 1. If
  // three steps are expected and only the first two arrive, i is 2 and the message says step 3,
  // got "(end)".
  std::ostringstream why;
  why << "differs from " << file.string() << " at step " << i + 1 << ": expected \""
      << (i < expected.size() ? expected[i] : "(end)") << "\", got \"" << (i < actual.size() ? actual[i] : "(end)")
      << "\" (" << expected.size() << " steps expected, " << actual.size()
      << " got; KK_UPDATE_GOLDEN=1 rewrites the file after an intended change)";
  EXPECT_EQ(expected, actual) << why.str();
}

}  // namespace kk::test
