// kk_softlock: explores every moment of the game reachable from a new game
// and says whether an escape can still be reached from each.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "verify/softlock.h"

// Parses the options, then runs two searches with them and prints both reports to standard output.
// The items' own game goes first and a dead configuration there does not stop the run; it only
// sets the exit status that the whole-game search may later return. The exit status is 0 when
// neither search finds a dead end, 1 when either does, and 2 for bad arguments.
int main(int argc, char** argv) {
  kk::verify::SearchOptions o;
  o.assetsDir = KK_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    // The bound check comes before ++i consumes the value, so an option given last without its
    // value falls through to the usage message.
    if (!std::strcmp(argv[i], "--max-states") && i + 1 < argc) {
      o.maxStates = std::stoul(argv[++i]);
    } else if (!std::strcmp(argv[i], "--from-save") && i + 1 < argc) {
      o.startSave = argv[++i];
    } else if (!std::strcmp(argv[i], "--assets") && i + 1 < argc) {
      o.assetsDir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: kk_softlock [--max-states N] [--from-save FILE] [--assets DIR]\n");
      return 2;
    }
  }
  // Progress goes to standard error, so redirecting standard output captures the report alone.
  o.progress = [](const std::string& line) { std::cerr << line << '\n'; };
  int status = 0;
  std::cout << "== the items' own game, in full\n";
  for (const kk::verify::ItemSearchResult& it : kk::verify::searchItemDeadEnds(o)) {
    // Pads to two digits: item 7 prints as 07, item 12 as 12.
    std::cout << "item " << (it.item < 10 ? "0" : "") << it.item << ": " << it.configurations << " configurations, "
              << it.presses << " presses, " << it.dead << " dead\n";
    if (it.dead == 0) continue;
    status = 1;
    std::cout << "  shortest way to a dead configuration:\n";
    for (const std::string& m : it.pathToDead) std::cout << "    " << m << '\n';
    std::cout << "  there: " << it.deadState << '\n';
  }
  std::cout << "== the whole game, breadth first from " << (o.startSave.empty() ? "a new game" : o.startSave.string())
            << "\n";
  const kk::verify::SearchResult r = kk::verify::searchSoftlocks(o);
  std::cout << r.states << " moments reached, " << r.moves << " moves tried, " << r.endings
            << " lead into the escape, " << r.unsettled << " moves left calls pending, "
            << r.itemChecks << " searches of an item's own game; "
            << (r.complete ? "every moment explored" : "stopped at the bound before every moment was explored")
            << '\n';
  std::cout << "explored by room:";
  for (auto [room, n] : r.byRoom) std::cout << ' ' << room << ':' << n;
  std::cout << "\nexplored by code locks open:";
  for (auto [locks, n] : r.byLocksOpen) std::cout << ' ' << locks << ':' << n;
  std::cout << '\n';
  // A search stopped at maxStates can also end here, so read this together with the completeness
  // text printed above. The status is still 1 if an item had a dead configuration.
  if (r.dead == 0) {
    std::cout << "no dead end among the moments explored\n";
    return status;
  }
  std::cout << r.dead << " moments from which no ending can be reached; the shortest way to one:\n";
  for (const std::string& m : r.pathToDead) std::cout << "  " << m << '\n';
  std::cout << "there: " << r.deadState << '\n';
  return 1;
}
