// The C-library number forms used by the web build must give the trace and
// the runner exactly what the standard ones give on the desktop.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string standardText(double v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  EXPECT_EQ(ec, std::errc());
  return std::string(buf, p);
}

TEST(NumberText, WritesWhatToCharsWrites) {
  std::vector<double> values = {0.0,     -0.0,   1,      -1,      0.5,     0.1,     0.2,      0.3,  1.0 / 3,  2.0 / 3,
                                12.25,   100,    1000,   123456,  1e15,    1e16,    1e17,     1e20, 1.5e20,   1e21,
                                1e-3,    1e-4,   1e-5,   1e-6,    1.5e-7,  123e-10, 9.999e22, 5e-324, 1e308, 0.016,
                                0.0166666666666, 16.6667, 1234567.0, 0.000123, 3.14159, 299792458, 4.35, 2.675, -12.5};
  values.push_back(std::numeric_limits<double>::max());
  values.push_back(std::numeric_limits<double>::min());
  values.push_back(std::numeric_limits<double>::denorm_min());
  std::mt19937_64 rng(12345);
  for (int i = 0; i < 20000; ++i) {
    uint64_t bits = rng();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
  }
  // Times and positions as the game makes them: sums of frame steps and
  // divisions of the screen.
  for (int i = 0; i < 5000; ++i) values.push_back(static_cast<double>(rng() % 100000) / 1000.0);
  for (int i = 0; i < 2000; ++i) values.push_back(static_cast<double>(rng() % 1080) / 7.0);
  for (double v : values) ASSERT_EQ(kk::portable::shortestText(v), standardText(v)) << std::hexfloat << v;
}

TEST(NumberText, ReadsWhatFromCharsReads) {
  const char* texts[] = {"0",     "-0",   "1",     "-1.5",  "0.25",  ".5",   "5.",    "1e3",   "1E-3", "2.5e+2",
                         "+1",    " 1",   "1 ",    "",      "-",     ".",    "e5",    "1e",    "1e+",  "0x10",
                         "0X1p3", "1.2.3", "1e5e5", "--1",  "abc",   "12a",  "inf",   "-inf",  "nan", "infinity",
                         "1e400", "1e-400", "00012", "0.000000000000000000001", "123456789012345678901234567890"};
  for (const char* t : texts) {
    double want = 0, got = 0;
    auto [p, ec] = std::from_chars(t, t + std::strlen(t), want);
    bool standard = ec == std::errc() && p == t + std::strlen(t);
    bool portable = kk::portable::parseNumberText(t, got);
    // Out-of-range texts: from_chars refuses them, strtod saturates; both are
    // then refused by callers that want finite numbers, so only compare the
    // finite readings.
    if (standard && std::isfinite(want)) {
      EXPECT_TRUE(portable) << t;
      EXPECT_EQ(got, want) << t;
    } else if (!standard && ec != std::errc::result_out_of_range) {
      EXPECT_FALSE(portable) << t;
    }
  }
}

TEST(NumberText, TraceFormHidesNegativeZero) {
  EXPECT_EQ(kk::numberText(-0.0), "0");
  EXPECT_EQ(kk::numberText(0.5), "0.5");
  double v = 0;
  EXPECT_TRUE(kk::parseNumberText("12.25", v));
  EXPECT_EQ(v, 12.25);
  EXPECT_FALSE(kk::parseNumberText("12.25s", v));
}

}  // namespace
