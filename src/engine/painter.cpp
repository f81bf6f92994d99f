#include "engine/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/ad_service.h"
#include "engine/engine.h"

namespace kk::engine {

namespace {

// Debian's fonts: DejaVu for Latin and Cyrillic, Noto Sans CJK (one file,
// one face per script) for Japanese, Korean and both Chinese scripts.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
enum FaceId { kLatin = 0, kJapanese, kKorean, kSimplified, kTraditional, kFaceCount };
constexpr long kCjkIndex[] = {0, 0, 1, 2, 3};  // face index inside the .ttc

// Fonts tried in order for a text in each language: the language's own
// script first, so shared characters take that script's forms.
std::vector<int> chainFor(const std::string& language) {
  if (language == "Japanese") return {kJapanese, kLatin};
  if (language == "Korean") return {kKorean, kLatin};
  if (language == "Chinese") return {kSimplified, kLatin};
  if (language == "ChineseTraditional") return {kTraditional, kLatin};
  return {kLatin, kJapanese, kSimplified, kKorean};
}

void initLibraries() {
  if (!TTF_WasInit()) TTF_Init();
  // Pictures drawn larger or smaller than their raster are filtered.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  static bool image = false;
  if (!image) {
    IMG_Init(IMG_INIT_PNG);
    image = true;
  }
}

std::vector<uint32_t> codepoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) cp = c & (0x3F >> extra);
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out.push_back(cp);
  }
  return out;
}

}  // namespace

Painter::Painter(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)), owns_(true) { initLibraries(); }

Painter::Painter(std::filesystem::path assetsDir, SDL_Renderer* renderer)
    : assetsDir_(std::move(assetsDir)), renderer_(renderer) {
  initLibraries();
}

Painter::~Painter() {
  clearCaches();
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  if (owns_) {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
}

void Painter::clearCaches() {
  for (auto& [k, t] : textures_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, t] : texts_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  textures_.clear();
  texts_.clear();
  use_.clear();
  bytes_ = 0;
}

void Painter::trim() {
  if (bytes_ <= kPictureBudget) return;
  std::vector<std::pair<uint64_t, std::string>> old;
  for (auto& [file, u] : use_)
    if (u.first < frame_) old.emplace_back(u.first, file);
  std::sort(old.begin(), old.end());
  for (auto& [when, file] : old) {
    if (bytes_ <= kPictureBudget) break;
    auto t = textures_.find(file);
    if (t != textures_.end()) {
      if (t->second) SDL_DestroyTexture(t->second);
      textures_.erase(t);
    }
    bytes_ -= use_[file].second;
    use_.erase(file);
  }
}

TTF_Font* Painter::font(int face, int size) {
  auto key = std::make_pair(face, size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = face == kLatin ? TTF_OpenFont(kDejaVu, size) : TTF_OpenFontIndex(kNotoCjk, size, kCjkIndex[face]);
  fonts_[key] = f;  // nullptr is remembered: a missing font package is tried once
  return f;
}

int Painter::faceFor(const std::string& s) {
  std::vector<uint32_t> cps = codepoints(s);
  std::vector<int> chain = chainFor(language_);
  for (int face : chain) {
    TTF_Font* f = font(face, 24);
    if (!f) continue;
    bool all = true;
    for (uint32_t cp : cps)
      if (cp > 0x20 && !TTF_GlyphIsProvided32(f, cp)) {
        all = false;
        break;
      }
    if (all) return face;
  }
  for (int face : chain)
    if (font(face, 24)) return face;
  return -1;
}

SDL_Texture* Painter::textTexture(const std::string& s, int size, Color c, int wrap, int& w, int& h) {
  uint32_t rgba = (uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a;
  auto key = std::make_tuple(s, size, rgba, wrap);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    w = it->second.w;
    h = it->second.h;
    return it->second.tex;
  }
  SDL_Texture* tex = nullptr;
  w = h = 0;
  int face = faceFor(s);
  TTF_Font* f = face >= 0 ? font(face, size) : nullptr;
  if (f && !s.empty()) {
    SDL_Color col{c.r, c.g, c.b, c.a};
    SDL_Surface* surf = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), col, static_cast<Uint32>(wrap))
                                 : TTF_RenderUTF8_Blended(f, s.c_str(), col);
    if (surf) {
      tex = SDL_CreateTextureFromSurface(renderer_, surf);
      w = surf->w;
      h = surf->h;
      SDL_FreeSurface(surf);
    }
  }
  texts_[key] = {tex, w, h};
  return tex;
}

int Painter::wrapWidth(const Visual& v, double boxWidth) {
  // A label keeps clear of its shape's outline; a text may use its whole box.
  if (v.kind == Visual::Kind::Shape) return std::max(8, int(boxWidth) - 6);
  return boxWidth > 8 ? int(boxWidth) : 0;
}

bool Painter::measure(const std::string& s, int size, int wrap, const std::string& language, int& w, int& h) {
  w = h = 0;
  const std::string drawing = language_;
  language_ = language;  // faceFor() picks from this language's chain
  int face = faceFor(s);
  language_ = drawing;
  TTF_Font* f = face >= 0 ? font(face, size) : nullptr;
  if (!f) return false;
  if (s.empty()) return true;
  SDL_Surface* surf = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap))
                               : TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surf) return false;
  w = surf->w;
  h = surf->h;
  SDL_FreeSurface(surf);
  return true;
}

SDL_Texture* Painter::picture(const std::string& file) {
  auto it = textures_.find(file);
  if (it != textures_.end()) {
    if (auto u = use_.find(file); u != use_.end()) u->second.first = frame_;
    return it->second;
  }
  SDL_Texture* t = IMG_LoadTexture(renderer_, (assetsDir_ / file).string().c_str());
  if (!t) std::fprintf(stderr, "kingskey: cannot load picture %s (%s)\n", file.c_str(), IMG_GetError());
  textures_[file] = t;
  if (t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    use_[file] = {frame_, size_t(w) * size_t(h) * 4};
    bytes_ += size_t(w) * size_t(h) * 4;
  }
  return t;
}

void Painter::fill(const SDL_FRect& r, Color c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &r);
}

void Painter::outline(const SDL_FRect& r, Color c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderDrawRectF(renderer_, &r);
}

void Painter::text(const std::string& s, int size, Color c, const SDL_FRect& box) {
  int w = 0, h = 0;
  int wrap = box.w > 8 ? static_cast<int>(box.w) - 4 : 0;
  SDL_Texture* t = textTexture(s, size, c, wrap, w, h);
  if (!t) return;
  SDL_FRect dst{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, float(w), float(h)};
  SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

void Painter::drawShape(const Visual& v, const SDL_FRect& r, double rotation, double alpha) {
  auto mod = [&](Color c) {
    return SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * alpha))};
  };
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  const double rad = -rotation * M_PI / 180.0;  // y is down on screen
  const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
  std::vector<SDL_FPoint> ring;
  if (v.ellipse) {
    for (int i = 0; i < 40; ++i) {
      double a = i * 2 * M_PI / 40;
      ring.push_back({static_cast<float>(r.w / 2 * std::cos(a)), static_cast<float>(r.h / 2 * std::sin(a))});
    }
  } else {
    ring = {{-r.w / 2, -r.h / 2}, {r.w / 2, -r.h / 2}, {r.w / 2, r.h / 2}, {-r.w / 2, r.h / 2}};
  }
  for (auto& p : ring) p = {cx + p.x * cs - p.y * sn, cy + p.x * sn + p.y * cs};
  SDL_Color f = mod(v.fill);
  if (f.a > 0) {
    std::vector<SDL_Vertex> verts;
    for (size_t i = 0; i < ring.size(); ++i) {
      const SDL_FPoint& a = ring[i];
      const SDL_FPoint& b = ring[(i + 1) % ring.size()];
      verts.push_back({{cx, cy}, f, {0, 0}});
      verts.push_back({a, f, {0, 0}});
      verts.push_back({b, f, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
  }
  SDL_Color l = mod(v.line);
  if (l.a > 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, l.r, l.g, l.b, l.a);
    ring.push_back(ring.front());
    SDL_RenderDrawLinesF(renderer_, ring.data(), static_cast<int>(ring.size()));
  }
}

void Painter::enterScene(Engine& engine) {
  clearCaches();
  sceneSerial_ = engine.sceneSerial();
  const SceneData& scene = engine.scene();
  // What shows at the start (every room on the panel among it); a panel's
  // pictures load when it first opens.
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    const Object& o = scene.objects[i];
    if (o.visual.kind == Visual::Kind::Picture && engine.visible(static_cast<int>(i))) picture(o.visual.file);
  }
  for (const auto& [name, list] : scene.pictureLists)
    for (const auto& v : list)
      if (v && v->kind == Visual::Kind::Picture) picture(v->file);
}

void Painter::drawNames(Engine& engine) {
  const SceneData& scene = engine.scene();
  const auto& place = engine.placements();
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    const Placement& p = place[i];
    const Object& o = scene.objects[i];
    if (!p.visible || o.visual.kind == Visual::Kind::None || p.width <= 0) continue;
    if (p.left > scene.width || p.top > scene.height || p.left + p.width < 0 || p.top + p.height < 0) continue;
    int w = 0, h = 0;
    SDL_Texture* t = textTexture(o.name, 14, {255, 240, 120, 255}, 0, w, h);
    if (!t) continue;
    SDL_FRect bg{float(p.left), float(p.top), float(w + 4), float(h)};
    fill(bg, {0, 0, 0, 170});
    SDL_FRect dst{float(p.left + 2), float(p.top), float(w), float(h)};
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
  }
}

void Painter::draw(Engine& engine) {
  const SceneData& scene = engine.scene();
  if (engine.sceneSerial() != sceneSerial_) enterScene(engine);
  if (engine.locale().current() != language_) {
    // Texts are cached per language's font chain; a new language renders anew.
    for (auto& [k, t] : texts_)
      if (t.tex) SDL_DestroyTexture(t.tex);
    texts_.clear();
    language_ = engine.locale().current();
  }
  SDL_SetRenderDrawColor(renderer_, 12, 12, 16, 255);
  SDL_RenderClear(renderer_);
  const auto& place = engine.placements();
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    const Placement& p = place[i];
    if (!p.visible) continue;
    const Object& o = scene.objects[i];
    const Visual& v = engine.live(static_cast<int>(i)).picture ? *engine.live(static_cast<int>(i)).picture : o.visual;
    if (v.kind == Visual::Kind::None || p.alpha <= 0.004) continue;
    SDL_FRect r{float(p.left), float(p.top), float(p.width), float(p.height)};
    if (r.x > scene.width || r.y > scene.height || r.x + r.w < 0 || r.y + r.h < 0) continue;
    switch (v.kind) {
      case Visual::Kind::Shape:
      case Visual::Kind::Picture: {
        if (v.kind == Visual::Kind::Shape) {
          drawShape(v, r, p.rotation, p.alpha);
        } else if (SDL_Texture* t = picture(v.file)) {
          SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(255 * p.alpha)));
          SDL_RenderCopyExF(renderer_, t, nullptr, &r, -p.rotation, nullptr, SDL_FLIP_NONE);
        } else {
          fill(r, {255, 0, 255, 160});  // a picture that cannot be read shows as magenta
        }
        std::string label = engine.textOf(v);
        if (!label.empty()) {
          int w = 0, h = 0;
          Color c = v.textColor;
          c.a = static_cast<uint8_t>(std::lround(c.a * p.alpha));
          SDL_Texture* t = textTexture(label, v.fontSize, v.textColor, wrapWidth(v, r.w), w, h);
          if (t) {
            SDL_SetTextureAlphaMod(t, c.a);
            SDL_FRect dst{r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, float(w), float(h)};
            SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -p.rotation, nullptr, SDL_FLIP_NONE);
          }
        }
        break;
      }
      case Visual::Kind::Text: {
        int w = 0, h = 0;
        SDL_Texture* t = textTexture(engine.textOf(v), v.fontSize, v.textColor, wrapWidth(v, r.w), w, h);
        if (!t) break;
        SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(255 * p.alpha)));
        SDL_FRect dst{float(p.cx - w / 2.0), float(p.cy - h / 2.0), float(w), float(h)};
        SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -p.rotation, nullptr, SDL_FLIP_NONE);
        break;
      }
      case Visual::Kind::None: break;
    }
  }
  trim();  // keeps what this frame drew
  ++frame_;
  if (engine.options().debugNames) drawNames(engine);
  if (engine.adService()) engine.adService()->draw(*this, scene.width, scene.height, engine.locale());
}

bool Painter::screenshot(Engine& engine, const std::string& file, std::string& error) {
  const SceneData& scene = engine.scene();
  if (owns_ && (!surface_ || surface_->w != scene.width || surface_->h != scene.height)) {
    clearCaches();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, scene.width, scene.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      error = std::string("cannot make an offscreen renderer: ") + SDL_GetError();
      return false;
    }
  }
  if (!owns_) {
    error = "screenshots are taken offscreen";
    return false;
  }
  draw(engine);
  SDL_RenderPresent(renderer_);
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    error = std::string("cannot write the PNG: ") + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace kk::engine
