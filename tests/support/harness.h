#pragma once
// Test bench: the game scene (or another scene) on the recording host, with
// a chosen set of GameManager modules, a private save folder and the trace
// captured line by line.
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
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

}  // namespace kk::test
