// The random player: many seeds of random taps on whatever controls a finger
// can reach on the real scenes, with random waits between them (short ones
// land in the middle of chains), from a new game and from the save of every
// phase of the walkthrough. After every step: each variant of each item is
// in hand or in one socket at most (an item may be held in both variants,
// which the loose pickups allow), the save list read back from its file is
// the live state, and the trace has no fault line.
//
//   test_soak [gtest flags] [--seeds N] [--steps N]
// runs N seeds from each start (2 by default) of N steps each (150 by default);
// KK_SOAK_SAVES=DIR keeps the phases' saves in DIR.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalog.h"
#include "closeups/socket_model.h"
#include "engine/engine.h"
#include "harness.h"
#include "platform/host.h"
#include "platform/save_store.h"
#include "route.h"
#include "verify/softlock.h"

namespace kk {
namespace {

namespace fs = std::filesystem;

int gSeeds = 2;
int gSteps = 150;

// Keeps the last lines of the trace and every fault line.
class Watch : public std::streambuf {
 public:
  std::deque<std::string> last;
  std::vector<std::string> faults;
  size_t lines = 0;

 protected:
  int overflow(int c) override {
    if (c == '\n') {
      ++lines;
      if (line_.find(" fault ") != std::string::npos) faults.push_back(line_);
      last.push_back(std::move(line_));
      if (last.size() > 40) last.pop_front();
      line_.clear();
    } else if (c != EOF) {
      line_.push_back(static_cast<char>(c));
    }
    return c;
  }

 private:
  std::string line_;
};

struct Figures {
  long steps = 0, taps = 0, runs = 0;
};
Figures gFigures;

// The starts: a new game, and the save of each phase of the walkthrough.
struct Start {
  std::string name;
  std::string save;  // empty: a new game
};

const std::vector<Start>& starts() {
  static const std::vector<Start> all = [] {
    std::vector<Start> s{{"a new game", ""}};
    const std::pair<const char*, walk::Phase> phases[] = {
        {"the eyes filled", walk::fillTheEyes},          {"the first floor open", walk::openTheFirstFloor},
        {"the lower floors solved", walk::solveTheLowerFloors}, {"the gate rooms solved", walk::solveTheGateRooms},
        {"the exit open", walk::openTheExit},
    };
    // One play-through, its save taken at the end of each phase.
    test::TempDir dir;
    walk::Player p(dir.path(), walk::Content::Scenes);
    bool first = true;
    for (const auto& [name, phase] : phases) {
      if (first) {
        walk::playThrough(p, phase);
        first = false;
      } else {
        phase(p);
      }
      if (::testing::Test::HasFatalFailure()) break;
      p.host().flushSaves();
      const std::string text = test::readFile(dir.path() / kSaveFileName);
      if (!text.empty()) s.push_back({name, text});
      // With KK_SOAK_SAVES set to a folder, each phase's save is kept there
      // (a start for the softlock search: kk_softlock --from-save FILE).
      if (const char* keep = std::getenv("KK_SOAK_SAVES")) {
        std::string file = name;
        for (char& c : file) c = c == ' ' ? '_' : c;
        test::writeFile(fs::path(keep) / (file + ".es3"), text);
      }
    }
    return s;
  }();
  return all;
}

std::vector<std::pair<bool GameManager::*, bool GameManager::*>> placesOf(int item, char variant) {
  std::vector<std::pair<bool GameManager::*, bool GameManager::*>> out;  // (flag, unused)
  for (auto rows : {sockets::closeupSockets(), sockets::roomSockets()})
    for (const sockets::Row& r : rows)
      if (r.item == item) out.push_back({variant == 'A' ? r.socketA : r.socketB, nullptr});
  return out;
}

class RandomPlayer {
 public:
  RandomPlayer(const Start& start, unsigned seed) : rng_(seed), trace_(&watch_) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::EngineOptions eo;
    eo.assetsDir = KK_ASSETS_DIR;
    engine_ = std::make_unique<engine::Engine>(eo);
    HostOptions o;
    o.saveDir = dir_.path();
    o.assetsDir = KK_ASSETS_DIR;
    o.backgroundSaves = true;  // as the game runs
    host_ = std::make_unique<Host>(o, catalog_, trace_, engine_.get());
    if (!start.save.empty()) std::ofstream(dir_.path() / kSaveFileName, std::ios::binary) << start.save;
    host_->loadScene("GameScene");
  }

  ~RandomPlayer() {
    std::error_code ec;
    fs::remove_all(scratch_, ec);
  }
  RandomPlayer(const RandomPlayer&) = delete;
  RandomPlayer& operator=(const RandomPlayer&) = delete;

  // One tap (most of the time) and one wait; false when an invariant broke.
  bool step(std::string& why) {
    ++gFigures.steps;
    std::uniform_real_distribution<double> coin(0, 1);
    if (coin(rng_) < 0.85) {
      const auto targets = reachable();
      if (!targets.empty()) {
        const auto& [x, y, name] = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng_)];
        done_.push_back("tap " + name);
        host_->click(x, y);
        ++gFigures.taps;
      }
    }
    static constexpr double kWaits[] = {0, 0.05, 0.1, 0.3, 0.5, 1, 2, 5};
    const double w = kWaits[std::uniform_int_distribution<size_t>(0, std::size(kWaits) - 1)(rng_)];
    done_.push_back("wait " + std::to_string(w));
    host_->advance(static_cast<int64_t>(w * 1000));
    return invariants(why);
  }

  std::string story() const {
    std::string s = "moves:";
    for (size_t i = done_.size() > 30 ? done_.size() - 30 : 0; i < done_.size(); ++i) s += "\n  " + done_[i];
    s += "\ntrace:";
    for (const std::string& l : watch_.last) s += "\n  " + l;
    return s;
  }

 private:
  struct Target {
    double x, y;
    std::string name;
  };

  // Controls a tap at their centre reaches, as a finger on the screen would.
  std::vector<Target> reachable() {
    std::vector<Target> out;
    const auto& scene = engine_->scene();
    const auto& place = engine_->placements();
    for (size_t i = 0; i < scene.objects.size(); ++i) {
      const auto& o = scene.objects[i];
      if (o.onTap.empty() || !place[i].visible) continue;
      const double x = place[i].left + place[i].width / 2, y = place[i].top + place[i].height / 2;
      if (x < 0 || y < 0 || x >= scene.width || y >= scene.height) continue;
      auto hit = engine_->hitTest(x, y);
      if (hit && *hit == o.onTap) out.push_back({x, y, o.onTap.front()});
    }
    return out;
  }

  bool invariants(std::string& why) {
    if (!watch_.faults.empty()) {
      why = "a fault line: " + watch_.faults.front();
      return false;
    }
    GameManager* gm = host_->find<GameManager>();
    if (!gm) return true;  // the title or an ending
    for (int item = 1; item <= 10; ++item)
      for (char v : {'A', 'B'}) {
        const std::string held = "flag_Item" + std::string(item < 10 ? "0" : "") + std::to_string(item) + v;
        int places = *gm->flag(held) ? 1 : 0;
        for (const auto& [flag, unused] : placesOf(item, v)) places += (gm->*flag) ? 1 : 0;
        if (places > 1) {
          why = "variant " + std::string(1, v) + " of item " + std::to_string(item) + " is in " +
                std::to_string(places) + " places";
          return false;
        }
      }
    // The live save list written to a file and read back into a new record.
    const SaveList live = gm->saveList();
    const SaveStore store(scratch_);
    if (!store.save(kSaveFileName, live, &why)) return false;
    const LoadResult back = store.load(kSaveFileName);
    if (back.status != LoadResult::Status::Loaded) {
      why = "the save did not read back: " + back.message;
      return false;
    }
    GameManager fresh(*host_, SceneSettings{}, {});
    if (const auto refused = fresh.applySaved(back.values); !refused.empty()) {
      why = "the save read back refused " + refused.front();
      return false;
    }
    const SaveList again = fresh.saveList();
    for (size_t i = 0; i < live.size(); ++i)
      if (again.size() != live.size() || again[i].name != live[i].name || again[i].value != live[i].value) {
        why = "the save read back differs at " + std::string(live[i].name);
        return false;
      }
    return true;
  }

  std::mt19937 rng_;
  Watch watch_;
  std::ostream trace_;
  test::TempDir dir_;
  // The read-back check writes at every step: a memory-backed folder where there is one.
  const fs::path scratch_ = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                            ("kk_soak_" + std::to_string(::getpid()));
  SceneCatalog catalog_ = makeCatalog();
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Host> host_;
  std::vector<std::string> done_;
};

TEST(Soak, RandomPlayKeepsEveryVariantInOnePlaceTheSaveWholeAndTheTraceFreeOfFaults) {
  const auto& all = starts();
  ASSERT_EQ(all.size(), 6u) << "every phase of the walkthrough left a save";
  for (size_t s = 0; s < all.size(); ++s) {
    for (int seed = 0; seed < gSeeds; ++seed) {
      SCOPED_TRACE("from " + all[s].name + ", seed " + std::to_string(seed));
      RandomPlayer p(all[s], static_cast<unsigned>(1000 * s + seed));
      ++gFigures.runs;
      for (int step = 0; step < gSteps; ++step) {
        std::string why;
        if (!p.step(why)) {
          ADD_FAILURE() << "step " << step << ": " << why << "\n" << p.story();
          break;
        }
      }
    }
  }
  std::cout << "random play: " << gFigures.runs << " runs (" << all.size() << " starts x " << gSeeds
            << " seeds), " << gFigures.steps << " steps, " << gFigures.taps << " taps\n";
}

// The softlock search from the save of every phase of the walkthrough, a
// bounded stretch of moments around each: no dead end there either.
TEST(Softlock, NoDeadEndNearAnyPhaseOfTheWalkthrough) {
  const auto& all = starts();
  for (size_t s = 1; s < all.size(); ++s) {
    SCOPED_TRACE("from " + all[s].name);
    test::TempDir dir;
    const fs::path save = dir.path() / "start.es3";
    std::ofstream(save, std::ios::binary) << all[s].save;
    verify::SearchOptions o;
    o.assetsDir = KK_ASSETS_DIR;
    o.startSave = save;
    o.maxStates = 600;
    const verify::SearchResult r = verify::searchSoftlocks(o);
    EXPECT_GE(r.states, o.maxStates);
    EXPECT_EQ(r.unsettled, 0u);
    std::string way;
    for (const std::string& m : r.pathToDead) way += "\n  " + m;
    EXPECT_EQ(r.dead, 0u) << "a dead end, reached by:" << way << "\nthere: " << r.deadState;
  }
}

}  // namespace
}  // namespace kk

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--seeds") kk::gSeeds = std::atoi(argv[i + 1]);
    if (std::string(argv[i]) == "--steps") kk::gSteps = std::atoi(argv[i + 1]);
  }
  return RUN_ALL_TESTS();
}
