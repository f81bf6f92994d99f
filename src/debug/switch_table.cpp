/*
 * Expands the family table, on first use, into the flat list of switches. Members are sorted by
 * refresh place while a pair is still one entry, and split afterwards, so partner indices match
 * final positions.
 */
#include "debug/switch_table.h"

#include <algorithm>
#include <cstdio>

namespace kk::debugpanel {

namespace {

std::string expand(std::string_view pattern, int n) {
  char two[8];
  std::snprintf(two, sizeof two, "%02d", n);
  std::string s(pattern);
  if (auto p = s.find("{nn}"); p != std::string::npos) s.replace(p, 4, two);
  if (auto p = s.find("{n}"); p != std::string::npos) s.replace(p, 3, std::to_string(n));
  return s;
}

std::vector<Switch> build() {
  struct Placed {
    int order;
    Switch a;
    Switch b;  // pairs only
  };
  std::vector<Placed> placed;
  int grade = 0;
  for (const Family& f : kFamilies) {
    for (int n = f.first; n <= f.last; ++n) {
      // For member 2 of the first socket family: order 1001 + 100 * 2 = 1201, key "Use02A", off
      // slot 30 + 2 = 32.
      Placed p{f.order + f.orderStep * n, {expand(f.key, n), expand(f.flag, n), f.off + n, f.on + n, f.kind}, {}};
      if (f.kind == Kind::Pair) p.b = {expand(f.keyB, n), expand(f.flagB, n), f.offB + n, f.onB + n, f.kind};
      if (f.kind == Kind::Grade) p.a.grade = ++grade;
      placed.push_back(std::move(p));
    }
  }
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& x, const Placed& y) { return x.order < y.order; });
  std::vector<Switch> out;
  for (Placed& p : placed) {
    if (p.a.kind != Kind::Pair) {
      out.push_back(std::move(p.a));
      continue;
    }
    // B directly follows A: with 4 switches already out, A lands at 4 with partner 5, and B at 5
    // with partner 4.
    const int a = static_cast<int>(out.size());
    p.a.partner = a + 1;
    p.b.partner = a;
    out.push_back(std::move(p.a));
    out.push_back(std::move(p.b));
  }
  return out;
}

}  // namespace

const std::vector<Switch>& switches() {
  static const std::vector<Switch> all = build();
  return all;
}

}  // namespace kk::debugpanel
