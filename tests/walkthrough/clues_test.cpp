// Every clue can be seen before its lock is solved. The perfect play-through
// runs on the authored scenes; each time it is about to open a lock for the
// first time, the player steps aside to every view that carries one of the
// lock's clues, opens it, finds the clue on screen, closes it and walks back.
// (The codes the play-through sets come from the same clues, clues.cpp.)
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "clues.h"
#include "harness.h"
#include "route.h"

namespace kk::walk {
namespace {

using nlohmann::json;

// The close control of each family of views.
std::string closerOf(const std::string& view) {
  if (view.starts_with("CI_Items[")) return "PushButton_Close_ItemsCI";
  if (view.starts_with("CI_Ans")) return "PushButton_Close_AnsCI";
  return "PushButton_Close_Map1CI";
}

std::string frameOf(const std::string& view) {
  if (view.starts_with("CI_Ans")) return "CI_Ans01[0]";
  return view.substr(0, view.find('[')) + "[0]";
}

// First-floor rooms lie in a ring; the walk goes right there and right back
// round, the one way the route already walks.
void walkRight(Player& p, int steps) {
  for (int i = 0; i < steps; ++i) p.move("Right");
}

void lookAt(Player& p, const json& clue) {
  const std::string id = clue.at("id"), view = clue.at("view"), open = clue.at("open");
  SCOPED_TRACE("clue " + id);
  const int here = p.gm().MapNo;
  const bool onTheBar = view.starts_with("CI_Items[");
  const int room = onTheBar ? here : clue.at("room").get<int>();
  int steps = 0;
  if (room != here) {
    ASSERT_TRUE(here >= 1 && here <= 4 && room >= 1 && room <= 4)
        << "the clue lies in room " << room << " and the lock is met in room " << here;
    steps = (room - here + 4) % 4;
    walkRight(p, steps);
    ASSERT_EQ(p.gm().MapNo, room);
  }
  p.tap(open);
  EXPECT_TRUE(p.shown(frameOf(view)));
  EXPECT_TRUE(p.shown(view));
  EXPECT_TRUE(p.onScreen(id)) << id << " is not on screen in " << view;
  p.tap(closerOf(view), {frameOf(view)});
  EXPECT_TRUE(p.hidden(frameOf(view)));
  if (steps) walkRight(p, 4 - steps);
  EXPECT_EQ(p.gm().MapNo, here);
}

TEST(Clues, EveryClueIsOnScreenBeforeItsLockIsFirstOpened) {
  if (!scenesAvailable()) GTEST_SKIP() << "this build has no engine for the authored scenes";
  std::map<std::string, std::string> lockOfOpener;
  for (auto& [nn, lock] : clueData().at("locks").items()) lockOfOpener[lock.at("opener")] = nn;

  test::TempDir dir;
  Player p(dir.path(), Content::Scenes);
  std::set<std::string> looked;
  p.beforeTap = [&](const std::string& handler) {
    auto it = lockOfOpener.find(handler);
    if (it == lockOfOpener.end() || looked.count(it->second)) return;
    looked.insert(it->second);
    SCOPED_TRACE("lock " + it->second);
    for (const json& clue : clueData().at("locks").at(it->second).at("clues")) lookAt(p, clue);
  };
  ASSERT_NO_FATAL_FAILURE(playThrough(p));
  for (auto& [opener, nn] : lockOfOpener) EXPECT_TRUE(looked.count(nn)) << "the route never opened lock " << nn;
  for (const std::string& f : p.faults()) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace kk::walk
