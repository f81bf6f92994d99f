// Every text the scenes show fits its box in every language, measured with
// the painter's own layout and fonts, and still fits when each text grows
// by 40 % (the room a later translation may need).
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/painter.h"

namespace kk::engine {
namespace {

const char* const kScenes[] = {"TitleScene", "GameScene", "End1Scene", "End2Scene", "End3Scene"};

std::vector<std::u32string::size_type> wordStarts(const std::u32string& s) {
  std::vector<std::u32string::size_type> out;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] != U' ' && (i == 0 || s[i - 1] == U' ')) out.push_back(i);
  return out;
}

std::u32string decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra ? (c & (0x3F >> extra)) : c;
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out += cp;
  }
  return out;
}

std::string encode(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The text 40 % longer: its own characters repeated, in words as long as
// its own where it has spaces, so the longer text wraps as the real one would.
std::string lengthened(const std::string& text) {
  std::u32string s = decode(text);
  const size_t extra = (s.size() * 4 + 9) / 10;  // 40 %, rounded up
  std::u32string out = s;
  const bool spaced = !wordStarts(s).empty() && s.find(U' ') != std::u32string::npos;
  size_t added = 0, i = 0;
  std::u32string letters;
  for (char32_t c : s)
    if (c != U' ' && c != U'\n') letters += c;
  if (letters.empty()) return text;
  if (spaced) out += U' ';
  while (added < extra) {
    out += letters[i++ % letters.size()];
    ++added;
    if (spaced && added % 6 == 0 && added < extra) out += U' ';
  }
  return encode(out);
}

struct Overflow {
  std::string where;
  int w, h;
  double boxW, boxH;
};

TEST(TextFit, LengtheningAddsFortyPercentInTheTextsOwnScript) {
  EXPECT_EQ(lengthened("Start"), "StartSt");  // one word stays one word, as a longer one would
  EXPECT_EQ(lengthened("はじめる"), "はじめるはじ");
  // Words of their own where the text has spaces, so it can still wrap.
  EXPECT_EQ(lengthened("Back to the title"), "Back to the title Backto t");
}

TEST(TextFit, EveryTextFitsItsBoxInEveryLanguageAndFortyPercentLonger) {
  EngineOptions eo;
  eo.assetsDir = KK_ASSETS_DIR;
  Engine engine(eo);
  Painter painter(KK_ASSETS_DIR);
  std::vector<Overflow> over;
  size_t measured = 0;
  for (const char* scene : kScenes) {
    SceneSettings settings;
    std::string error;
    ASSERT_TRUE(engine.loadScene(scene, settings, error)) << error;
    const SceneData& data = engine.scene();
    const std::vector<Placement>& place = engine.placements();
    for (size_t i = 0; i < data.objects.size(); ++i) {
      const Visual& v = data.objects[i].visual;
      if (v.textKey.empty()) continue;
      const Placement& p = place[i];
      const int wrap = Painter::wrapWidth(v, p.width);
      // A text without a box of its own must still fit on the screen.
      const double boxW = wrap > 0 ? (v.kind == Visual::Kind::Shape ? wrap : p.width) : data.width;
      const double boxH = wrap > 0 ? p.height : data.height;
      for (auto& [lang, table] : engine.locale().tables()) {
        auto it = table.find(v.textKey);
        if (it == table.end()) continue;  // the tables test names missing keys
        for (bool longer : {false, true}) {
          const std::string text = longer ? lengthened(it->second) : it->second;
          int w = 0, h = 0;
          ASSERT_TRUE(painter.measure(text, v.fontSize, wrap, lang, w, h)) << "no font for " << lang;
          ++measured;
          if (w > boxW + 0.5 || h > boxH + 0.5)
            over.push_back({std::string(scene) + ": " + data.objects[i].name + ": " + v.textKey + " in " + lang +
                                (longer ? " (40 % longer)" : ""),
                            w, h, boxW, boxH});
        }
      }
    }
  }
  EXPECT_GT(measured, 0u);
  for (const Overflow& o : over)
    ADD_FAILURE() << o.where << ": " << o.w << " x " << o.h << " in a box of " << o.boxW << " x " << o.boxH;
}

}  // namespace
}  // namespace kk::engine
