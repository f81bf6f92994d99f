/*
 * Turns the controls within reach into the moves an explorer may try, and plays them on the
 * session's host. movesAt drops controls that cannot affect the escape and folds the wheels of a
 * closed lock into one move, which play later expands into single taps. A move holds just a
 * handler and a lock number, so wheel positions are read when it is played. Nothing here waits, so
 * the caller settles the session before asking for moves again.
 */
#include "verify/moves.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>

#include "locks/locks.h"

namespace kk::verify {

namespace {

// "PushButton_Ans7_3" -> lock 7; the switches of lock 13 -> 13; else 0.
int lockOfWheel(std::string_view h) {
  // Both patterns must match the whole name. PushButton_Ans13_Button9_0 fails this one, because a
  // digit has to follow the lock's underscore, and goes on to the switch pattern.
  static const std::regex wheel("PushButton_Ans([0-9]+)_([0-9]+)");
  static const std::regex sw("PushButton_Ans13_Button[0-9]_[0-9]");
  std::match_results<std::string_view::const_iterator> m;
  if (std::regex_match(h.begin(), h.end(), m, wheel)) return std::stoi(m[1].str());
  if (std::regex_match(h.begin(), h.end(), sw)) return 13;
  return 0;
}

bool lockOpen(const GameManager& gm, int lock) {
  static constexpr std::array<bool GameManager::*, 15> kOpen = {
      &GameManager::flag_Ans01, &GameManager::flag_Ans02, &GameManager::flag_Ans03, &GameManager::flag_Ans04,
      &GameManager::flag_Ans05, &GameManager::flag_Ans06, &GameManager::flag_Ans07, &GameManager::flag_Ans08,
      &GameManager::flag_Ans09, &GameManager::flag_Ans10, &GameManager::flag_Ans11, &GameManager::flag_Ans12,
      &GameManager::flag_Ans13, &GameManager::flag_Ans14, &GameManager::flag_Ans15};
  // Locks count from 1 and the table from 0, so lock must lie in 1 to 15; movesAt checks this
  // first.
  return gm.*kOpen[static_cast<size_t>(lock - 1)];
}

}  // namespace

bool asideFromTheWayOut(std::string_view h) {
  static constexpr std::string_view kAside[] = {
      "DebugCorrect", "Xdebug", "CI_Debug", "Close_DebugCI", "ADCheck", "Close_CI_Hint", "ShowAdMobReward",
      "Banner", "UI_Setting", "Close_SettingCI", "PushButton_BGM_", "PushButton_SE_", "Languag", "GotoTitle",
      "Restart", "Twitter", "PlayZerva", "ReviewStar", "UI_CollectON", "Gallery", "PushButton_Collect",
      "PushButton_UI_Item", "Close_Result", "PushButton_Result"};
  return std::any_of(std::begin(kAside), std::end(kAside),
                     [&](std::string_view a) { return h.find(a) != std::string_view::npos; });
}

std::vector<Move> movesAt(Session& s) {
  std::vector<Move> out;
  GameManager* gm = s.gm();
  const auto& objects = s.view().scene().objects;
  for (int c : s.view().reachableControls()) {
    const std::string& h = objects[static_cast<size_t>(c)].onTap.front();
    if (asideFromTheWayOut(h)) continue;
    Move m{h, lockOfWheel(h)};
    if (m.lock) {
      if (!gm || m.lock > 15 || lockOpen(*gm, m.lock)) continue;
      // Every wheel of a lock gets the same handler here, so the equality test below keeps one
      // move per lock.
      m.handler = m.lock == 13 ? "PushButton_Ans13_Button9_0" : "PushButton_Ans" + std::to_string(m.lock) + "_1";
    }
    if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  }
  return out;
}

void play(Session& s, const Move& m) {
  if (m.lock == 0) {
    s.host().tap(m.handler);
    return;
  }
  if (m.lock == 13) {
    // Switch 9 comes on at its second tap; the other eight are off as they start.
    s.host().tap("PushButton_Ans13_Button9_0");
    s.host().tap("PushButton_Ans13_Button9_2");
    return;
  }
  GameManager* gm = s.gm();
  if (!gm) return;
  const WheelCode code = wheelCode(m.lock);
  for (size_t k = 0; k < code.symbols.size(); ++k) {
    const int now = gm->positions(m.lock)[k];
    int presses = code.symbols[k] - now;
    // Presses go forward, so a negative distance is taken the long way round: with 6 positions,
    // from 5 to 1 gives -4, then -4 + 6 = 2 presses.
    if (code.wraps) presses = (presses % code.positions + code.positions) % code.positions;
    const std::string press = "PushButton_Ans" + std::to_string(m.lock) + "_" + std::to_string(k + 1);
    for (int i = 0; i < presses; ++i) s.host().tap(press);
  }
}

std::string describe(const Move& m) {
  if (m.lock == 0) return "tap " + m.handler;
  char buf[32];
  std::snprintf(buf, sizeof buf, "enter the code of lock %02d", m.lock);
  return buf;
}

}  // namespace kk::verify
