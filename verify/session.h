#pragma once
// One game on the logic with the authored scene standing in for the screen:
// the real catalogue of scenes on the host, the scene view as its content,
// a private save folder and a trace that is kept only when asked for. The
// explorers move it from one quiet moment to the next and can put it back
// into any moment they took a snapshot of.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "platform/host.h"
#include "platform/scene_catalog.h"
#include "verify/scene_view.h"

namespace kk::verify {

// Every field of GameManager's state record, in declaration order.
struct Fields {
  std::vector<int32_t> values;
  bool operator==(const Fields&) const = default;
};
Fields readFields(const GameManager& gm);
void writeFields(GameManager& gm, const Fields& f);

struct Snapshot {
  Fields fields;
  SceneView::Looks looks;
};

class Session {
 public:
  // `trace` receives every trace line (a null stream when nobody reads it).
  // Without the scene (`withScene` false) every handler is within reach.
  Session(std::filesystem::path assetsDir, std::filesystem::path saveDir, std::ostream& trace,
          bool withScene = true);
  ~Session();

  // Loads the game scene (reading the save folder) and lets it settle.
  void startGame();
  // Runs every delayed call until none is pending (at most `limitMs` of
  // virtual time); false if calls were still pending at the limit.
  bool settle(int64_t limitMs = 600000);

  GameManager* gm() { return host_->find<GameManager>(); }
  Host& host() { return *host_; }
  SceneView& view() { return view_; }
  bool inGameScene() const { return host_->sceneName() == "GameScene"; }

  Snapshot snapshot();
  // Puts a quiet game scene back to a snapshot taken in the game scene.
  void restore(const Snapshot& s);

 private:
  SceneCatalog catalog_;
  SceneView view_;
  std::unique_ptr<Host> host_;
};

}  // namespace kk::verify
