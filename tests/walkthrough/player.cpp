/*
 * Drives a whole game through its host by taps and waits, and learns what happened by reading back
 * the text trace the host writes. Every tap and wait reads the new trace lines into a table of
 * slot looks, which the next tap consults before it presses anything. Moving between rooms and
 * turning lock wheels are built from those two steps, so they get the same checks. Waits also test
 * the game's item and room flags. Queries by mark split the trace afresh, a mark being a count of
 * lines.
 */
#include "player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/catalog.h"
#include "harness.h"
#ifdef KK_WALK_WITH_ENGINE
#include "engine/engine.h"
#endif

namespace kk::walk {

namespace fs = std::filesystem;

bool scenesAvailable() {
#ifdef KK_WALK_WITH_ENGINE
  return true;
#else
  return false;
#endif
}

// In a build without the engine the content choice is ignored and the backend stays null, so
// asking for scenes would quietly play the logic alone; tests ask scenesAvailable() first.
Player::Player(fs::path saveDir, Content content) : dir_(std::move(saveDir)), catalog_(makeCatalog()) {
  HostOptions o;
  o.saveDir = dir_;
  o.assetsDir = KK_ASSETS_DIR;
#ifdef KK_WALK_WITH_ENGINE
  if (content == Content::Scenes) {
    // Offscreen: no display is needed or touched.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::EngineOptions eo;
    eo.assetsDir = KK_ASSETS_DIR;
    backend_ = std::make_unique<engine::Engine>(eo);
  }
#else
  (void)content;
#endif
  // The host writes into out_ and holds a raw backend pointer. It is declared after both, so it is
  // destroyed before them; keep that order.
  host_ = std::make_unique<Host>(o, catalog_, out_, backend_.get());
}

// With KK_WALK_TRACE set to a file name, the trace of the last player is
// written there, to read a failing walkthrough step by step.
Player::~Player() {
  if (const char* file = std::getenv("KK_WALK_TRACE")) std::ofstream(file) << out_.str();
}

void Player::boot(const std::string& scene) {
  std::string error;
  ASSERT_TRUE(host_->loadScene(scene, &error)) << error;
  follow();
}

void Player::tap(const std::string& handler, std::initializer_list<std::string_view> onScreen) {
  // The hook is moved out while it runs, so taps it makes find beforeTap empty and do not recurse.
  // Putting it back overwrites anything the hook assigned to beforeTap.
  if (beforeTap) {
    auto hook = std::move(beforeTap);
    beforeTap = nullptr;
    hook(handler);
    beforeTap = std::move(hook);
  }
  // Catches up first, since the hook or direct use of the host may have changed looks. A hidden
  // slot only records a failure; the tap still goes ahead.
  follow();
  for (std::string_view slot : onScreen)
    EXPECT_FALSE(hidden(slot)) << "tapped " << handler << " while " << slot << " was hidden, at "
                               << Host::formatTime(host_->nowMs());
  script_ << "tap " << handler << "\n";
  host_->tap(handler);
  follow();
}

bool Player::onScreen(const std::string& object) {
#ifdef KK_WALK_WITH_ENGINE
  if (auto* engine = dynamic_cast<engine::Engine*>(backend_.get())) {
    const auto& objects = engine->scene().objects;
    for (size_t i = 0; i < objects.size(); ++i)
      if (objects[i].name == object) return engine->visible(static_cast<int>(i));
  }
#else
  (void)object;
#endif
  return false;
}

void Player::wait(double seconds) {
  // Adding 0.5 rounds to the nearest millisecond: a product just under 350 becomes 350, where
  // plain truncation would give 349.
  const auto ms = static_cast<int64_t>(seconds * 1000.0 + 0.5);
  script_ << "wait " << Host::formatTime(ms) << "\n";
  host_->advance(ms);
  follow();
  checkInvariants();
}

namespace {

// Where each variant of item n can lie besides the player's hands.
std::vector<std::string> socketsOf(int item, char variant) {
  // Item 7, variant B gives flag_Use07_1B, flag_Use07_2B and Map3_2WallC_Item07B_ON. The names
  // must match the game's flags exactly, because checkInvariants looks them up as text.
  const std::string nn = (item < 10 ? "0" : "") + std::to_string(item), v(1, variant);
  if (item <= 4)
    return {"flag_Use" + nn + "_1" + v, "flag_Use" + nn + "_2" + v,
            "Map1_" + std::to_string(item) + "L_Item" + nn + v + "_ON"};
  if (item == 5) {
    std::vector<std::string> r;
    for (int s = 1; s <= 10; ++s) r.push_back("flag_Use05_" + std::to_string(s) + v);
    return r;
  }
  if (item <= 9)
    return {"flag_Use" + nn + "_1" + v, "flag_Use" + nn + "_2" + v,
            "Map3_" + std::to_string(item - 5) + "WallC_Item" + nn + v + "_ON"};
  return {"flag_Use10_1" + v, "flag_Use10_2" + v};
}

}  // namespace

// Variants are counted separately, so holding A and B of one item passes, and so does a variant
// that is nowhere. Scenes without a GameManager are skipped. An unknown flag name ends the check
// at once.
void Player::checkInvariants() {
  auto* gm = host_->find<GameManager>();
  if (!gm) return;
  for (int item = 1; item <= 10; ++item) {
    for (char variant : {'A', 'B'}) {
      std::vector<std::string> places = socketsOf(item, variant);
      places.push_back("flag_Item" + std::string(item < 10 ? "0" : "") + std::to_string(item) + variant);
      int count = 0;
      std::string where;
      for (const std::string& f : places) {
        const bool* set = gm->flag(f);
        ASSERT_NE(set, nullptr) << f;
        if (*set) {
          ++count;
          where += " " + f;
        }
      }
      EXPECT_LE(count, 1) << "variant " << variant << " of item " << item << " is in two places at "
                          << Host::formatTime(host_->nowMs()) << ":" << where;
    }
  }
  int rooms = 0;
  for (const bool* f : {&gm->inMap1_1, &gm->inMap1_2, &gm->inMap1_3, &gm->inMap1_4, &gm->inMap2_1, &gm->inMap2_2,
                        &gm->inMap2_3, &gm->inMap2_4, &gm->inMap3_1, &gm->inMap3_2, &gm->inMap3_3, &gm->inMap3_4,
                        &gm->inMap4_1, &gm->inMap5_1, &gm->inMap6_1, &gm->inMap7_1, &gm->inMap8_1})
    rooms += *f ? 1 : 0;
  EXPECT_LE(rooms, 1) << "room flags at " << Host::formatTime(host_->nowMs());
}

void Player::move(std::string_view direction) {
  static constexpr std::pair<std::string_view, int> kControls[] = {{"Left", 1}, {"Right", 2}, {"Up", 3}, {"Down", 4}};
  int control = 0;
  for (auto [name, slot] : kControls)
    if (name == direction) control = slot;
  // A misspelt direction leaves control at 0 and stops here, but only this method returns; the
  // caller carries on.
  ASSERT_NE(control, 0) << direction;
  const std::string button = "MoveButton[" + std::to_string(control) + "]";
  tap("PushButton_MapMove_" + std::string(direction), {"MoveButton[0]", button});
  wait(1.0);
}

void Player::solveWheels(int lock, const std::vector<int>& solution, int positions, double revealSeconds) {
  char group[16];
  std::snprintf(group, sizeof group, "CI_Ans%02d", lock);
  const std::string frame = std::string(group) + "[0]", view = std::string(group) + "[1]",
                    panel = std::string(group) + "[3]";
  int wheel = 0;
  for (int want : solution) {
    const int now = gm().positions(lock)[static_cast<size_t>(wheel)];
    // Wheels only turn forward, so the difference is wrapped. From 6 to 1 with 8 positions, -5 % 8
    // is -5 in C++, adding 8 gives 3, and the last % keeps it at 3 presses. A wheel already right
    // gets none.
    const int presses = ((want - now) % positions + positions) % positions;
    const std::string press = "PushButton_Ans" + std::to_string(lock) + "_" + std::to_string(wheel + 1);
    for (int i = 0; i < presses; ++i) {
      if (lock >= 7 && lock <= 10)
        tap(press, {frame, view, panel});
      else
        tap(press, {frame, view});
    }
    ++wheel;
  }
  wait(revealSeconds);
}

GameManager& Player::gm() {
  auto* g = host_->find<GameManager>();
  if (!g) throw std::runtime_error("no GameManager in " + host_->sceneName());
  return *g;
}

// Splits each line into time, verb and argument, resuming at followed_ so that no line is applied
// twice. Later lines win: a show followed by a hide leaves the slot hidden.
void Player::follow() {
  const auto all = lines();
  for (; followed_ < all.size(); ++followed_) {
    const std::string& l = all[followed_];
    const auto sp = l.find(' ');
    if (sp == std::string::npos) continue;
    const auto sp2 = l.find(' ', sp + 1);
    const std::string verb = l.substr(sp + 1, sp2 == std::string::npos ? std::string::npos : sp2 - sp - 1);
    const std::string arg = sp2 == std::string::npos ? std::string() : l.substr(sp2 + 1);
    // A newly loaded scene brings its own objects in their authored looks.
    if (verb == "scene") looks_.clear();
    if (verb == "show") looks_[arg] = true;
    if (verb == "hide") looks_[arg] = false;
  }
}

bool Player::shown(std::string_view slot) const {
  auto it = looks_.find(slot);
  return it != looks_.end() && it->second;
}

// Not the opposite of shown(): a slot the trace has not touched since the scene loaded is neither.
bool Player::hidden(std::string_view slot) const {
  auto it = looks_.find(slot);
  return it != looks_.end() && !it->second;
}

std::vector<std::string> Player::lines() const {
  std::vector<std::string> r;
  std::istringstream in(out_.str());
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

std::vector<std::string> Player::linesSince(size_t mark) const {
  auto all = lines();
  if (mark >= all.size()) return {};
  return {all.begin() + static_cast<long>(mark), all.end()};
}

std::vector<std::string> Player::since(size_t mark, std::string_view prefix) const {
  std::vector<std::string> r;
  for (const auto& l : linesSince(mark)) {
    const auto sp = l.find(' ');
    if (sp != std::string::npos && l.compare(sp + 1, prefix.size(), prefix) == 0) r.push_back(l);
  }
  return r;
}

bool Player::hasSince(size_t mark, std::string_view text) const {
  for (const auto& l : linesSince(mark)) {
    const auto sp = l.find(' ');
    // Compares the whole rest of the line, unlike since(): "run Use05_10A" does not match "run
    // Use05_10A_ItemB" here, but as a prefix it would.
    if (sp != std::string::npos && l.compare(sp + 1, std::string::npos, text) == 0) return true;
  }
  return false;
}

std::vector<std::string> Player::faults() const { return since(0, "fault "); }

// Reads the file anew on each call. Only a file that cannot be opened gives null; malformed JSON
// or a missing "values" throws.
nlohmann::json Player::saved() const {
  std::ifstream in(dir_ / "SaveFile.es3");
  if (!in) return nullptr;
  nlohmann::json file = nlohmann::json::parse(in);
  return file.at("values");
}

}  // namespace kk::walk
