/*
 * Looks for moments of the game from which no ending can be reached. searchSoftlocks explores
 * forwards, breadth first: it restores a stored moment, plays each of its moves and names the
 * result by a hash key. It then walks the recorded edges backwards from the endings, and whatever
 * stays unmarked is dead. A smaller search, searchItem, plays only one item's own moves and lets
 * dead moments be cut off early. Both drive live sessions, so the state is put back before each
 * move, and what a bound leaves unexplored counts as able to end.
 */
#include "verify/softlock.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <sstream>
#include <unordered_map>

#include "closeups/socket_model.h"
#include "verify/moves.h"
#include "verify/session.h"

namespace kk::verify {

namespace {

// A discarding stream: the search reads the game's state, not its trace.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A 128-bit fingerprint that stands for a whole moment. The moment itself is not kept for
// comparison, so two moments with equal keys are treated as one.
struct Key {
  uint64_t a = 0, b = 0;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  size_t operator()(const Key& k) const { return static_cast<size_t>(k.a ^ (k.b * 0x9e3779b97f4a7c15ULL)); }
};

void mix(Key& k, uint64_t v) {
  k.a = (k.a ^ v) * 0x100000001b3ULL;
  k.a ^= k.a >> 29;
  k.b = (k.b + v + 0x9e3779b97f4a7c15ULL) * 0xbf58476d1ce4e5b9ULL;
  k.b ^= k.b >> 31;
}

// Compact storage of a moment still to be explored.
struct Packed {
  // Each value is narrowed to 8 bits, so room numbers, wheel positions and the medal number must
  // stay within -128 to 127 to come back unchanged.
  std::vector<int8_t> fields;
  std::vector<uint8_t> active;  // one bit per object
  double panelX = 0, panelY = 0;
};

Packed pack(const Snapshot& s) {
  Packed p;
  p.fields.assign(s.fields.values.begin(), s.fields.values.end());
  p.active.assign((s.looks.active.size() + 7) / 8, 0);
  for (size_t i = 0; i < s.looks.active.size(); ++i)
    if (s.looks.active[i]) p.active[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
  p.panelX = s.looks.panelX;
  p.panelY = s.looks.panelY;
  return p;
}

// The object count has to be passed in, because the bytes are rounded up: 11 objects and 16
// objects both take 2 bytes.
Snapshot unpack(const Packed& p, size_t objects) {
  Snapshot s;
  s.fields.values.assign(p.fields.begin(), p.fields.end());
  s.looks.active.resize(objects);
  for (size_t i = 0; i < objects; ++i) s.looks.active[i] = (p.active[i / 8] >> (i % 8)) & 1u;
  s.looks.panelX = p.panelX;
  s.looks.panelY = p.panelY;
  return s;
}

// Counts as an ending as soon as the game scene is left, an exit flag is set or the room number
// reaches 16, so the search does not play on from there.
bool escaping(Session& s) {
  if (!s.inGameScene()) return true;
  const GameManager* gm = s.gm();
  return gm && (gm->Exit_NoTreasure || gm->Exit_GoodTreasure || gm->Exit_PerfectTreasure || gm->MapNo >= 16);
}

std::string holdings(const GameManager& gm) {
  std::ostringstream out;
  out << "room " << gm.MapNo << "; holds";
  const auto names = GameManager::savedFlagNames();
  bool any = false;
  for (std::string_view n : names) {
    if (n.rfind("flag_Item", 0) != 0) continue;
    if (const bool* f = gm.flag(n); f && *f) {
      out << ' ' << n.substr(9);
      any = true;
    }
  }
  if (!any) out << " nothing";
  return out.str();
}


// Variants that lie loose at the start of a game, by item: the handler that
// picks one up. Every other variant starts in a socket or in hand.
struct Loose {
  int item;
  char variant;
  std::string_view handler;
  std::string_view taken;  // the flag that records the pickup, where the game keeps one
};
constexpr Loose kLoose[] = {
    {1, 'A', "PushButton_CI_Item01AGat", ""},
    {2, 'A', "PushButton_CI_Item02AGat", ""},
    {3, 'A', "PushButton_CI_Item03AGat", ""},
    {4, 'A', "PushButton_CI_Item04AGat", ""},
    {5, 'B', "PushButton_CI_Item05BGat", "Map4_1_BoxL_Item05BGet"},
    {10, 'A', "PushButton_CI_Item10AGat", ""},
    {6, 'B', "PushButton_Map3_1C_Item06BGet", "Map3_1_Item06BGet"},
    {7, 'B', "PushButton_Map3_2C_Item07BGet", "Map3_2_Item07BGet"},
    {8, 'B', "PushButton_Map3_3C_Item08BGet", "Map3_3_Item08BGet"},
    {9, 'B', "PushButton_Map3_4C_Item09BGet", "Map3_4_Item09BGet"},
};

std::string heldFlag(int item, char variant) {
  return "flag_Item" + std::string(item < 10 ? "0" : "") + std::to_string(item) + variant;
}

// Close-up sockets come before room sockets. searchItem numbers its moves by this order, and the
// pointers lead into the socket tables, which must outlive the result.
std::vector<const sockets::Row*> socketsOf(int item) {
  std::vector<const sockets::Row*> mine;
  for (const sockets::Row& r : sockets::closeupSockets())
    if (r.item == item) mine.push_back(&r);
  for (const sockets::Row& r : sockets::roomSockets())
    if (r.item == item) mine.push_back(&r);
  return mine;
}

// A loose variant has been picked up once it is in hand or in a socket, or
// the game has recorded the pickup.
bool takenAlready(GameManager& gm, const Loose& l, const std::vector<const sockets::Row*>& mine) {
  bool taken = *gm.flag(heldFlag(l.item, l.variant)) || (!l.taken.empty() && *gm.flag(l.taken));
  for (const sockets::Row* r : mine) taken = taken || gm.*(l.variant == 'A' ? r->socketA : r->socketB);
  return taken;
}

// Everything the items' own game of one item reads: its held flags, its
// sockets and its loose variants. The game's outcome depends on nothing else.
uint64_t ownFlags(GameManager& gm, int item) {
  // The item number leads and each flag is shifted in behind it: item 3 with A held and B not
  // gives 3, then 7, then 14, and the socket flags follow.
  uint64_t bits = static_cast<uint64_t>(item);
  auto add = [&](bool b) { bits = (bits << 1) | (b ? 1u : 0u); };
  add(*gm.flag(heldFlag(item, 'A')));
  add(*gm.flag(heldFlag(item, 'B')));
  for (const sockets::Row* r : socketsOf(item)) {
    add(gm.*r->socketA);
    add(gm.*r->socketB);
  }
  for (const Loose& l : kLoose)
    if (l.item == item) add(!l.taken.empty() && *gm.flag(l.taken));
  return bits;
}

bool inTheHall(std::string_view socket) {
  return socket == "Use05_10" || socket == "Use10_2" ||
         (socket.size() == 7 && socket.substr(0, 3) == "Use" && socket.substr(5) == "_2");
}


// Explores the configurations reachable from start by one item's moves, up to maxConfigurations,
// then marks backwards which of them can still reach the goal. Handlers are called directly, with
// no look at what is on screen. The session's game is left in whatever state was reached last, so
// callers must not count on it afterwards.
ItemSearchResult searchItem(Session& s, const Fields& start, int item, size_t maxConfigurations) {
  const std::vector<const sockets::Row*> mine = socketsOf(item);
  std::vector<const Loose*> looseRows;
  std::vector<std::string_view> loose;
  for (const Loose& l : kLoose)
    if (l.item == item) looseRows.push_back(&l), loose.push_back(l.handler);
  ItemSearchResult res;
  res.item = item;
  // Moves: press socket k (k < mine.size()), or pick up loose variant j.
  const size_t nMoves = mine.size() + loose.size();
  auto moveName = [&](size_t k) {
    return k < mine.size() ? "press " + std::string(mine[k]->handler) + " (" + std::string(mine[k]->name) + ")"
                           : "pick up with " + std::string(loose[k - mine.size()]);
  };
  struct Config {
    Fields fields;
    // Kept apart from the fields because some loose variants have no flag that records the pickup.
    uint32_t picked = 0;  // loose variants already taken
    bool operator==(const Config&) const = default;
  };
  struct ConfigHash {
    size_t operator()(const Config& c) const {
      Key k;
      for (int32_t v : c.fields.values) mix(k, static_cast<uint64_t>(v));
      mix(k, c.picked);
      return static_cast<size_t>(k.a ^ k.b);
    }
  };
  auto normalise = [](Fields f) {
    // Hint flags only feed the hint board.
    const size_t firstScene = 1 + GameManager::savedFlagNames().size();
    // Fields hold the room number first, then the saved flags, then the scene flags, which gives
    // the offset above.
    const auto names = GameManager::sceneFlagNames();
    for (size_t k = 0; k < names.size(); ++k)
      if (names[k].rfind("Hint_", 0) == 0) f.values[firstScene + k] = 0;
    return f;
  };
  auto goal = [&](GameManager& gm) {
    for (const sockets::Row* r : mine)
      if (inTheHall(r->name) && (gm.*r->socketA || gm.*r->socketB)) return true;
    return false;
  };
  // A loose variant already held or in a socket has been picked up.
  uint32_t picked0 = 0;
  writeFields(*s.gm(), start);
  for (size_t j = 0; j < looseRows.size(); ++j)
    if (takenAlready(*s.gm(), *looseRows[j], mine)) picked0 |= 1u << j;
  std::vector<Config> configs{{normalise(start), picked0}};
  std::unordered_map<Config, uint32_t, ConfigHash> ids{{configs[0], 0}};
  // UINT32_MAX marks the start, which has no parent; the walk back along the parents stops there.
  std::vector<std::pair<uint32_t, uint32_t>> parent{{UINT32_MAX, 0}};
  std::vector<uint8_t> isGoal;
  std::vector<std::pair<uint32_t, uint32_t>> edges;
  for (uint32_t id = 0; id < configs.size() && id < maxConfigurations; ++id) {
    // Copied, because configs grows inside the loop and a reference into it could be left
    // dangling.
    const Config here = configs[id];
    writeFields(*s.gm(), here.fields);
    isGoal.push_back(goal(*s.gm()) ? 1 : 0);
    for (size_t k = 0; k < nMoves; ++k) {
      if (k >= mine.size() && (here.picked >> (k - mine.size()) & 1u)) continue;
      // The move before this one changed the game, so each move starts again from here.
      writeFields(*s.gm(), here.fields);
      s.host().call(k < mine.size() ? mine[k]->handler : loose[k - mine.size()]);
      s.settle();
      ++res.presses;
      Config next{normalise(readFields(*s.gm())), here.picked};
      if (k >= mine.size()) next.picked |= 1u << (k - mine.size());
      // The id is the size before the push below, which keeps ids equal to positions in configs
      // and parent.
      auto [it, fresh] = ids.emplace(next, static_cast<uint32_t>(configs.size()));
      if (fresh) {
        configs.push_back(next);
        parent.emplace_back(id, static_cast<uint32_t>(k));
      }
      if (it->second != id) edges.emplace_back(id, it->second);
    }
  }
  res.configurations = configs.size();
  // Configurations beyond the bound count as live: only a full search proves a dead end.
  isGoal.resize(configs.size(), 1);
  // Edges are turned round so that liveness spreads from the goals to what leads there. With edges
  // 0 to 1, 1 to 2 and 0 to 3, where 2 is the goal, the marks go 2, 1, 0 and 3 stays dead.
  std::vector<std::vector<uint32_t>> back(configs.size());
  for (auto [from, to] : edges) back[to].push_back(from);
  std::vector<uint8_t> live(configs.size(), 0);
  std::deque<uint32_t> q;
  for (uint32_t i = 0; i < configs.size(); ++i)
    if (isGoal[i]) live[i] = 1, q.push_back(i);
  while (!q.empty()) {
    const uint32_t n = q.front();
    q.pop_front();
    for (uint32_t p : back[n])
      if (!live[p]) live[p] = 1, q.push_back(p);
  }
  res.startDead = !live[0];
  // Ids were given in breadth order, so no dead configuration is fewer moves from the start than
  // the one with the lowest id.
  uint32_t firstDead = UINT32_MAX;
  for (uint32_t i = 0; i < configs.size(); ++i)
    if (!live[i]) {
      ++res.dead;
      if (firstDead == UINT32_MAX) firstDead = i;
    }
  if (firstDead != UINT32_MAX) {
    for (uint32_t n = firstDead; parent[n].first != UINT32_MAX; n = parent[n].first)
      res.pathToDead.insert(res.pathToDead.begin(), moveName(parent[n].second));
    writeFields(*s.gm(), configs[firstDead].fields);
    res.deadState = holdings(*s.gm());
  }
  return res;
}

// The address of a caller's local object sets folders apart between calls running at once in one
// process, and the text in what sets apart those that share an address.
std::filesystem::path scratchFolder(std::string_view what, const void* who) {
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
  std::filesystem::path p = base / (std::string(what) + std::to_string(reinterpret_cast<uintptr_t>(who)));
  std::filesystem::create_directories(p);
  return p;
}

}  // namespace

// Searches from a new game, or from startSave when one is given, with configure applied on top.
// Past maxStates new moments are recorded but no longer queued, and complete is false if any
// moment was left unexplored. When a dead end is found, its path is played again in a new session
// to describe it.
SearchResult searchSoftlocks(const SearchOptions& options) {
  NullBuffer nullBuffer;
  std::ostream nullTrace(&nullBuffer);
  // Every move ends in save points; a memory-backed folder keeps them cheap.
  const std::filesystem::path saves = scratchFolder("kk_softlock_", &nullBuffer);
  const std::filesystem::path itemSaves = scratchFolder("kk_softlock_items_", &nullBuffer);
  if (!options.startSave.empty())
    std::filesystem::copy_file(options.startSave, saves / "SaveFile.es3",
                               std::filesystem::copy_options::overwrite_existing);
  SearchResult r;
  {
    // This block ends the sessions before their folders are deleted below.
    Session s(options.assetsDir, saves, nullTrace);
    // The item search overwrites its game's fields, so it gets a session of its own and leaves the
    // one being explored alone.
    Session items(options.assetsDir, itemSaves, nullTrace, /*withScene=*/false);
    items.startGame();
    s.startGame();
    if (options.configure && s.gm()) {
      options.configure(*s.gm());
      s.settle();
    }
    const size_t objects = s.view().looks().active.size();

    // Which fields take part in a moment's identity.
    std::vector<uint8_t> counted;
    {
      const Fields f = readFields(*s.gm());
      counted.assign(f.values.size(), 1);
      const size_t firstScene = 1 + GameManager::savedFlagNames().size();
      const auto sceneNames = GameManager::sceneFlagNames();
      for (size_t k = 0; k < sceneNames.size(); ++k)
        if (sceneNames[k].rfind("Hint_", 0) == 0) counted[firstScene + k] = 0;
    }
    // A moment is told apart by its counted fields and by the moves on offer, not by every visible
    // object. movesAt reads the live session, so game must already stand at snap. Outside the game
    // scene there are no moves.
    auto keyOf = [&](Session& game, const Snapshot& snap, std::vector<Move>* moves) {
      Key k;
      for (size_t i = 0; i < snap.fields.values.size(); ++i)
        if (counted[i]) mix(k, static_cast<uint64_t>(snap.fields.values[i]) + (i << 8));
      std::vector<Move> m = game.inGameScene() ? movesAt(game) : std::vector<Move>{};
      mix(k, 0xfeedULL);
      for (const Move& mv : m) {
        for (char c : mv.handler) mix(k, static_cast<uint8_t>(c));
        // Characters stay below 256, so a value from 0x1000 up closes each handler and keeps
        // neighbouring names from running together.
        mix(k, static_cast<uint64_t>(mv.lock) + 0x1000);
      }
      if (moves) *moves = std::move(m);
      return k;
    };

    // A node that is neither explored nor dead was cut off by maxStates, and the backward pass
    // takes it as able to end.
    struct Node {
      uint32_t parent = UINT32_MAX;
      uint32_t move = 0;  // index into moveTable
      bool ending = false;
      bool explored = false;
      bool dead = false;  // proven by the items' own game
    };
    std::vector<Node> nodes;
    std::vector<Move> moveTable;
    std::unordered_map<std::string, uint32_t> moveIds;
    std::unordered_map<Key, uint32_t, KeyHash> ids;
    std::vector<std::pair<uint32_t, uint32_t>> edges;  // (from, to)
    std::deque<std::pair<uint32_t, Packed>> frontier;

    // The items' own game from this moment, for each item, remembered by
    // what that game reads.
    std::unordered_map<uint64_t, bool> itemDead;
    // s must stand at the moment f was read from: the key comes from the live game and the search
    // from f. One item without a way to its goal is enough to call the whole moment dead.
    auto provenDead = [&](const Fields& f) {
      for (int item = 1; item <= 10; ++item) {
        const uint64_t key = ownFlags(*s.gm(), item);
        auto it = itemDead.find(key);
        if (it == itemDead.end()) {
          ++r.itemChecks;
          it = itemDead.emplace(key, searchItem(items, f, item, 50000).startDead).first;
        }
        if (it->second) return true;
      }
      return false;
    };

    const Snapshot root = s.snapshot();
    ids.emplace(keyOf(s, root, nullptr), 0);
    nodes.push_back({});
    if (provenDead(root.fields)) {
      nodes[0].dead = nodes[0].explored = true;
    } else {
      frontier.emplace_back(0, pack(root));
    }

    while (!frontier.empty()) {
      auto [id, packed] = std::move(frontier.front());
      frontier.pop_front();
      const Snapshot here = unpack(packed, objects);
      s.restore(here);
      nodes[id].explored = true;
      if (const GameManager* g = s.gm()) {
        ++r.byRoom[g->MapNo];
        int open = 0;
        for (int lock = 1; lock <= 15; ++lock) {
          char name[16];
          std::snprintf(name, sizeof name, "flag_Ans%02d", lock);
          open += *g->flag(name) ? 1 : 0;
        }
        ++r.byLocksOpen[open];
      }
      std::vector<Move> moves;
      keyOf(s, here, &moves);
      for (const Move& m : moves) {
        // The previous move may have changed rooms or even left the game scene, in which case
        // restore loads the scene again before writing the moment back.
        s.restore(here);
        play(s, m);
        if (!s.settle()) ++r.unsettled;
        ++r.moves;
        const bool ends = escaping(s);
        const Snapshot there = ends ? Snapshot{} : s.snapshot();
        // All endings share this key and so a single node; their details do not matter to the
        // backward pass.
        Key k = ends ? Key{1, 1} : keyOf(s, there, nullptr);
        auto [it, fresh] = ids.emplace(k, static_cast<uint32_t>(nodes.size()));
        if (fresh) {
          const std::string name = describe(m);
          auto [mi, newName] = moveIds.emplace(name, static_cast<uint32_t>(moveTable.size()));
          if (newName) moveTable.push_back(m);
          nodes.push_back({id, mi->second, ends, ends});
          if (!ends && provenDead(there.fields)) {
            nodes.back().dead = nodes.back().explored = true;
          } else if (!ends && nodes.size() <= options.maxStates) {
            // Beyond maxStates the node is kept but not queued: with a limit of 100, the 101st
            // node stays unexplored.
            frontier.emplace_back(it->second, pack(there));
          }
        }
        // Recorded for known targets as well, because a moment may reach an ending through one
        // that was found earlier.
        if (it->second != id) edges.emplace_back(id, it->second);
      }
      if (options.progress && nodes.size() % 5000 < moves.size() + 1 && id % 1000 == 0) {
        options.progress(std::to_string(nodes.size()) + " moments, " + std::to_string(frontier.size()) +
                         " still to explore, " + std::to_string(r.moves) + " moves");
      }
    }

    r.states = nodes.size();
    r.complete = std::all_of(nodes.begin(), nodes.end(), [](const Node& n) { return n.explored; });
    // Backwards from every ending (and from moments left unexplored, which
    // might lead anywhere): what is not reached is a dead end.
    std::vector<std::vector<uint32_t>> back(nodes.size());
    for (auto [from, to] : edges) back[to].push_back(from);
    std::vector<uint8_t> canEnd(nodes.size(), 0);
    std::deque<uint32_t> q;
    for (uint32_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].ending || (!nodes[i].explored && !nodes[i].dead)) {
        canEnd[i] = 1;
        q.push_back(i);
        if (nodes[i].ending) ++r.endings;
      }
    while (!q.empty()) {
      const uint32_t n = q.front();
      q.pop_front();
      for (uint32_t p : back[n])
        if (!canEnd[p]) {
          canEnd[p] = 1;
          q.push_back(p);
        }
    }
    uint32_t firstDead = UINT32_MAX;
    for (uint32_t i = 0; i < nodes.size(); ++i)
      if (!canEnd[i]) {
        ++r.dead;
        if (firstDead == UINT32_MAX) firstDead = i;  // ids follow the search's breadth order
      }
    if (firstDead != UINT32_MAX) {
      std::vector<Move> way;
      for (uint32_t n = firstDead; nodes[n].parent != UINT32_MAX; n = nodes[n].parent)
        way.insert(way.begin(), moveTable[nodes[n].move]);
      for (const Move& m : way) r.pathToDead.push_back(describe(m));
      // Played again from a new game, to say what the player holds there.
      std::filesystem::remove(saves / "SaveFile.es3");
      // copy_file without an option fails on an existing target, so the save in the folder has to
      // be removed first.
      if (!options.startSave.empty()) std::filesystem::copy_file(options.startSave, saves / "SaveFile.es3");
      Session replay(options.assetsDir, saves, nullTrace);
      replay.startGame();
      if (options.configure && replay.gm()) {
        options.configure(*replay.gm());
        replay.settle();
      }
      for (const Move& m : way) {
        play(replay, m);
        replay.settle();
      }
      if (replay.gm()) r.deadState = holdings(*replay.gm());
    }
  }
  // With an error code the removal reports a failure instead of throwing, so a leftover folder
  // cannot cost the result.
  std::error_code ec;
  std::filesystem::remove_all(saves, ec);
  std::filesystem::remove_all(itemSaves, ec);
  return r;
}


// Runs the item search alone, from one common start and without a bound, so no item's answer rests
// on unexplored configurations.
std::vector<ItemSearchResult> searchItemDeadEnds(const SearchOptions& options) {
  NullBuffer nullBuffer;
  std::ostream nullTrace(&nullBuffer);
  const std::filesystem::path saves = scratchFolder("kk_items_", &nullBuffer);
  std::vector<ItemSearchResult> results;
  {
    Session s(options.assetsDir, saves, nullTrace, /*withScene=*/false);
    s.startGame();
    if (options.configure && s.gm()) {
      options.configure(*s.gm());
      s.settle();
    }
    // searchItem leaves the game changed but writes start back when it begins, so one item's
    // search does not influence the next.
    const Fields start = readFields(*s.gm());
    for (int item = 1; item <= 10; ++item) results.push_back(searchItem(s, start, item, SIZE_MAX));
  }
  std::error_code ec;
  std::filesystem::remove_all(saves, ec);
  return results;
}

}  // namespace kk::verify
