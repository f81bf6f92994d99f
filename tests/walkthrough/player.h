#pragma once
// A player at the whole game: the real catalog of five scenes on the
// recording host, driven only by taps and waits. It follows the trace to
// know which slots are on screen, so a walkthrough can insist that every
// control it taps is one the player could see at that moment, and it keeps
// every `fault` line, which is how a missing method or a wiring slip
// between two modules shows itself.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_manager.h"
#include "platform/host.h"
#include "platform/scene_catalog.h"

namespace kk::walk {

// What stands behind the scene port: nothing (every slot, clip and control
// exists and a tap reaches any handler), or the engine with the authored
// scenes, which taps only visible controls, runs every handler bound to the
// control tapped and faults on content the scene lacks.
enum class Content { LogicOnly, Scenes };

// True when this build has the engine to play on the authored scenes.
bool scenesAvailable();

class Player {
 public:
  // Plays on the save folder `saveDir`, which outlives the player (a second
  // player on the same folder is the app started again).
  explicit Player(std::filesystem::path saveDir, Content content = Content::LogicOnly);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Starts the app in `scene` at virtual time 0.
  void boot(const std::string& scene = "TitleScene");

  // Taps `handler`. Each slot in `onScreen` ("CI_Use05[22]") is a control or
  // the close-up holding it; the tap fails the test if the trace last hid
  // one of them, since no player could have reached it. A slot the trace
  // never touched keeps the look the scene authored and counts as shown.
  void tap(const std::string& handler, std::initializer_list<std::string_view> onScreen = {});
  void wait(double seconds);

  // Moves in a direction ("Left", "Right", "Up", "Down") through the movement
  // control the room shows, and waits until the move cover has gone.
  void move(std::string_view direction);

  // Turns the wheels of symbol-wheel lock `lock` from where they stand to
  // `solution`, one press at a time, as a player who knows the code would,
  // then waits for the lock to open and its reveal to run.
  void solveWheels(int lock, const std::vector<int>& solution, int positions, double revealSeconds);

  // Runs before every tap with the handler about to be tapped; taps made
  // inside it do not call it again. A test steps aside from the route here.
  std::function<void(const std::string& handler)> beforeTap;
  // True when the authored scene shows `object` (itself and every parent
  // active); on the logic alone, where there is no scene, always false.
  bool onScreen(const std::string& object);

  GameManager& gm();
  Host& host() { return *host_; }
  bool onScenes() const { return backend_ != nullptr; }
  const std::string& scene() const { return host_->sceneName(); }

  // The trace as the player saw it: slot looks after the last show or hide.
  bool shown(std::string_view slot) const;
  bool hidden(std::string_view slot) const;

  std::vector<std::string> lines() const;
  size_t mark() const { return lines().size(); }
  std::vector<std::string> linesSince(size_t mark) const;
  // Lines since `mark` whose text after the time stamp starts with `prefix`.
  std::vector<std::string> since(size_t mark, std::string_view prefix) const;
  bool hasSince(size_t mark, std::string_view text) const;
  std::vector<std::string> faults() const;

  // The taps and waits so far as a script of the headless runner, which
  // started in the title scene plays the same game.
  std::string script() const { return script_.str(); }
  // What the runner's `dump` command prints, parsed.
  nlohmann::json dump() { return nlohmann::json::parse(host_->dumpJson()); }
  // The save file's values, or null when there is no file.
  nlohmann::json saved() const;

 private:
  void follow();
  // After every wait in the game scene: each variant of each item is held
  // or lies in one socket at most, and the player stands in one room at most.
  void checkInvariants();

  std::filesystem::path dir_;
  SceneCatalog catalog_;
  std::unique_ptr<ContentBackend> backend_;
  std::ostringstream out_;
  std::unique_ptr<Host> host_;
  size_t followed_ = 0;
  std::ostringstream script_;
  std::map<std::string, bool, std::less<>> looks_;
};

}  // namespace kk::walk
