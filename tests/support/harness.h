#pragma once
// Test bench: the game scene (or another scene) on the recording host, with
// a chosen set of GameManager modules, a private save folder and the trace
// captured line by line; and the helpers every test folder reads traces and
// flags with.
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
#include "platform/host.h"
#include "platform/scene_catalog.h"

namespace kk::test {

// A fresh folder under the system temp folder, removed when it goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The whole file as it is on disk, byte for byte ("" when it cannot be read).
std::string readFile(const std::filesystem::path& file);
// Writes `text` to `file` as it is, replacing what was there.
void writeFile(const std::filesystem::path& file, const std::string& text);

struct GameOptions {
  std::vector<GameModule> modules;
  // Runs on the new GameManager before the save file is loaded and before
  // start-up: set starting values here.
  std::function<void(GameManager&)> configure;
  // Further controllers of the game scene: (object name, factory).
  std::vector<std::pair<std::string, std::function<std::unique_ptr<Controller>(ScenePort&, const SceneSettings&)>>>
      extraControllers;
  HostOptions host;
  // Scenes other than the game scene, for tests that switch scenes.
  std::function<void(SceneCatalog&)> moreScenes;
};

class TestGame {
 public:
  explicit TestGame(GameOptions options = {});
  ~TestGame();

  // Loads "GameScene" (runs the save load and every start-up).
  void start();
  void load(const std::string& scene);
  void tap(const std::string& handler) { host_->tap(handler); }
  void call(const std::string& method) { host_->call(method); }
  void wait(double seconds);
  GameManager& gm();
  Host& host() { return *host_; }
  const std::filesystem::path& saveDir() const { return dir_.path(); }

  // Every trace line so far, without the newline ("0.300 show map1_1[20]").
  std::vector<std::string> lines() const;
  // Lines written since mark() was taken.
  size_t mark() const { return lines().size(); }
  std::vector<std::string> linesSince(size_t mark) const;
  // True if some line equals `line` exactly.
  bool has(const std::string& line) const;
  // Lines whose text after the time stamp starts with `prefix` ("show map1_1[", "run ").
  std::vector<std::string> matching(const std::string& prefix) const;
  std::string trace() const { return out_.str(); }

 private:
  GameOptions options_;
  TempDir dir_;
  std::ostringstream out_;
  SceneCatalog catalog_;
  std::unique_ptr<Host> host_;
};

// Trace lines, or their text after the time stamp.
using Steps = std::vector<std::string>;

// A slot as trace lines name it: at("map1_1", 20) is "map1_1[20]".
std::string at(std::string_view group, int slot);

// The flag of that name. A name the game does not have fails the test with
// the name and ends it (by an exception the test framework reports).
bool& flagOf(GameManager& gm, std::string_view name);
bool& flagOf(TestGame& g, std::string_view name);

// Each line's text after its time stamp.
Steps untimed(const std::vector<std::string>& lines);
// The lines of `g` from `mark` on, without their time stamps.
Steps textSince(const TestGame& g, size_t mark);
// The lines stamped `time` ("6.700"), without the stamp, in order.
Steps linesAt(const std::vector<std::string>& lines, std::string_view time);
// Only the steps that start with one of the prefixes.
Steps only(const Steps& steps, std::initializer_list<std::string_view> prefixes);

// What one tap or call did: the lines it wrote, without time stamps and
// without its own tap or run line.
template <class F>
Steps stepsOf(TestGame& g, F&& act) {
  const size_t m = g.mark();
  act();
  Steps out = textSince(g, m);
  if (!out.empty() && (out.front().starts_with("tap ") || out.front().starts_with("run "))) out.erase(out.begin());
  return out;
}

// A control and what one tap on it writes after its own tap line.
struct TapEffect {
  std::string control;
  Steps effect;
};
// Taps each control in turn and expects its tap line, then exactly its
// effect (without time stamps).
void expectTapEffects(TestGame& g, const std::vector<TapEffect>& cases);

// Compares `actual` with the golden file tests/data/golden/NAME.txt, one
// step a line. With KK_UPDATE_GOLDEN=1 in the environment the file is
// written from `actual` instead (and the test says so); review the change
// in the diff before committing it.
void expectGolden(const Steps& actual, const std::string& name);

}  // namespace kk::test
