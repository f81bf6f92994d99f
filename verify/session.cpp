/*
 * Runs one game on a host and copies its state out and back, so that an explorer can try a move
 * and return. readFields and writeFields walk the same macro lists in the same order, and a
 * snapshot pairs those values with the scene view's looks. Delayed calls are not part of a
 * snapshot, so it has to be taken and restored when none is pending.
 */
#include "verify/session.h"

#include "app/catalog.h"

namespace kk::verify {

Fields readFields(const GameManager& gm) {
  Fields f;
  f.values.push_back(gm.MapNo);
#define KK_READ_BOOL(n) f.values.push_back(gm.n ? 1 : 0);
  KK_SAVED_FLAGS(KK_READ_BOOL)
  KK_SCENE_FLAGS(KK_READ_BOOL)
#undef KK_READ_BOOL
#define KK_READ_ARRAY(n, len) f.values.insert(f.values.end(), gm.n.begin(), gm.n.end());
  KK_POSITION_ARRAYS(KK_READ_ARRAY)
#undef KK_READ_ARRAY
  f.values.push_back(gm.medalNumber);
  return f;
}

// f must come from readFields: values are matched by position alone, and their count is not
// checked.
void writeFields(GameManager& gm, const Fields& f) {
  size_t i = 0;
  gm.MapNo = f.values[i++];
#define KK_WRITE_BOOL(n) gm.n = f.values[i++] != 0;
  KK_SAVED_FLAGS(KK_WRITE_BOOL)
  KK_SCENE_FLAGS(KK_WRITE_BOOL)
#undef KK_WRITE_BOOL
#define KK_WRITE_ARRAY(n, len) \
  for (auto& v : gm.n) v = f.values[i++];
  KK_POSITION_ARRAYS(KK_WRITE_ARRAY)
#undef KK_WRITE_ARRAY
  gm.medalNumber = f.values[i++];
}

Session::Session(std::filesystem::path assetsDir, std::filesystem::path saveDir, std::ostream& trace,
                 bool withScene)
    : catalog_(makeCatalog()), view_(assetsDir) {
  HostOptions o;
  o.saveDir = std::move(saveDir);
  o.assetsDir = std::move(assetsDir);
  o.framesPerSecond = 10;
  // The host is given a pointer to view_, which is declared before host_ and so outlives it.
  host_ = std::make_unique<Host>(o, catalog_, trace, withScene ? &view_ : nullptr);
}

Session::~Session() = default;

void Session::startGame() {
  host_->loadScene("GameScene");
  settle();
}

bool Session::settle(int64_t limitMs) {
  // The limit is tested before each step: with limitMs 250 and calls still pending, it advances
  // three times and gives up at 300.
  for (int64_t spent = 0; host_->pendingCalls() > 0; spent += 100) {
    if (spent >= limitMs) return false;
    host_->advance(100);
  }
  return true;
}

Snapshot Session::snapshot() {
  Snapshot s;
  if (GameManager* g = gm()) s.fields = readFields(*g);
  s.looks = view_.looks();
  return s;
}

void Session::restore(const Snapshot& s) {
  if (!inGameScene()) startGame();  // an ending was reached: back into a fresh game scene
  if (GameManager* g = gm()) writeFields(*g, s.fields);
  view_.restore(s.looks);
}

}  // namespace kk::verify
