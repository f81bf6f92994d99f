/*
 * Turns doubles into short text that reads back as the same value, and parses such text, accepting
 * it only if the whole string is a number. The standard to_chars and from_chars do the work where
 * the library reports them; otherwise the portable pair, built on snprintf and strtod, takes over.
 * Either way numberText writes negative zero as plain 0.
 */
#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kk {

namespace portable {

std::string shortestText(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  std::string sign = std::signbit(v) ? "-" : "";
  if (v == 0) return sign + "0";
  // The fewest significant digits that read back exactly.
  char buf[64];
  // Seventeen significant digits are enough for any double, so the loop ends with an exact match;
  // 0.1 already stops at one digit.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(v));
    if (std::strtod(buf, nullptr) == std::fabs(v)) break;
  }
  std::string s(buf);
  size_t e = s.find('e');
  std::string mant = s.substr(0, e);
  int exp = std::atoi(s.c_str() + e + 1);
  std::string d;
  for (char c : mant)
    if (c != '.') d += c;
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  // The digits stand without point or trailing zeros: 1234.5 gives d = 12345, n = 5 and exp = 3,
  // so the point goes after the fourth digit.
  const int n = static_cast<int>(d.size());

  std::string sci = d.substr(0, 1);
  if (n > 1) sci += "." + d.substr(1);
  char ebuf[16];
  std::snprintf(ebuf, sizeof ebuf, "e%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
  sci += ebuf;

  std::string fixed;
  if (exp >= n - 1) {
    // A whole number: its exact digits, as the standard form writes them.
    char whole[320];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(v));
    fixed = whole;
  } else if (exp >= 0)
    fixed = d.substr(0, static_cast<size_t>(exp) + 1) + "." + d.substr(static_cast<size_t>(exp) + 1);
  else
    fixed = "0." + std::string(static_cast<size_t>(-exp - 1), '0') + d;
  // The shorter form wins and a tie goes to the fixed one: 10000 stays as it is against 1e+04,
  // while 100000 becomes 1e+05.
  return sign + (fixed.size() <= sci.size() ? fixed : sci);
}

bool parseNumberText(std::string_view text, double& out) {
  if (text.empty() || text.size() > 400) return false;
  std::string s(text);
  size_t i = s[0] == '-' ? 1 : 0;
  if (i >= s.size()) return false;
  char c = s[i];
  // strtod would also take blanks, '+', hexadecimal and "infinity" spellings.
  bool word = s.compare(i, std::string::npos, "inf") == 0 || s.compare(i, std::string::npos, "infinity") == 0 ||
              s.compare(i, std::string::npos, "nan") == 0;
  if (!word && !(std::isdigit(static_cast<unsigned char>(c)) || c == '.')) return false;
  if (!word && s.size() > i + 1 && c == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) return false;
  if (!word)
    for (size_t k = i; k < s.size(); ++k) {
      char ch = s[k];
      if (!(std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == 'e' || ch == 'E' || ch == '-' ||
            ch == '+'))
        return false;
    }
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // Text such as 1-2 passes the character test, but strtod stops early and the result is false.
  // `out` has been written by then, so callers may use it only on true.
  return end == s.c_str() + s.size();
}

}  // namespace portable

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string numberText(double v) {
  if (std::isnan(v)) return "nan";
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "nan";
  std::string s(buf, p);
  if (s == "-0") s = "0";
  return s;
}

bool parseNumberText(std::string_view text, double& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  auto [p, ec] = std::from_chars(b, e, out);
  // Trailing characters fail here too: 12x stores 12 in `out` yet returns false.
  return ec == std::errc() && p == e;
}
#else
std::string numberText(double v) {
  std::string s = portable::shortestText(v);
  if (s == "-0") s = "0";
  return s;
}

bool parseNumberText(std::string_view text, double& out) { return portable::parseNumberText(text, out); }
#endif

}  // namespace kk
