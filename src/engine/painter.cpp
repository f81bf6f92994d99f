#include "engine/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <vector>
#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

void codepoints(std::string_view s, std::vector<uint32_t>& out) {
  out.clear();
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp = c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) cp = c & (0x3F >> extra);
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out.push_back(cp);
  }
}

// The outline of an ellipse: points on the unit circle, computed once.
constexpr int kEllipsePoints = 40;
const std::array<SDL_FPoint, kEllipsePoints>& unitCircle() {
  static const std::array<SDL_FPoint, kEllipsePoints> ring = [] {
    std::array<SDL_FPoint, kEllipsePoints> r{};
    for (int i = 0; i < kEllipsePoints; ++i) {
      double a = i * 2 * M_PI / kEllipsePoints;
      r[i] = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
    }
    return r;
  }();
  return ring;
}

}  // namespace

// The bytes of a font file, read from disk once however many sizes of it are
// opened: mapped into memory where the system can (the pages FreeType reads
// are loaded as it reads them), else read whole.
class Painter::FontFile {
 public:
  explicit FontFile(const char* path) {
#ifndef __EMSCRIPTEN__
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      struct stat st {};
      if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
          data_ = p;
          size_ = static_cast<size_t>(st.st_size);
          mapped_ = true;
        }
      }
      ::close(fd);
    }
    if (mapped_) return;
#endif
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    data_ = bytes_.data();
    size_ = bytes_.size();
  }
  ~FontFile() {
#ifndef __EMSCRIPTEN__
    if (mapped_) ::munmap(const_cast<void*>(data_), size_);
#endif
  }
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
  // A stream over the bytes for TTF_Open*RW, which closes it with the font.
  SDL_RWops* stream() const {
    return size_ > 0 && size_ <= INT32_MAX ? SDL_RWFromConstMem(data_, static_cast<int>(size_)) : nullptr;
  }

 private:
  const void* data_ = nullptr;
  size_t size_ = 0;
#ifndef __EMSCRIPTEN__
  bool mapped_ = false;
#endif
  std::vector<char> bytes_;
};

Painter::Painter(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)), owns_(true) { initLibraries(); }

Painter::Painter(std::filesystem::path assetsDir, SDL_Renderer* renderer)
    : assetsDir_(std::move(assetsDir)), renderer_(renderer) {
  initLibraries();
}

Painter::~Painter() {
  drop(later_);
  drop(soon_);
  drop(ahead_);
  for (SDL_PixelFormat* f : heldFormats_) SDL_FreeFormat(f);
  clearCaches();
  dropComposed();
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
  if (owns_) {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
}

void Painter::clearCaches() {
  // What is known of the pictures readied for the next scene stays.
  for (auto& [k, t] : textures_) {
    opaque_.erase(t);
    destroy(t);
  }
  for (auto& [k, t] : texts_)
    destroy(t.tex);
  textures_.clear();
  texts_.clear();
  use_.clear();
  bytes_ = 0;
}

void Painter::trim() {
  if (bytes_ <= budget_) return;
  std::vector<std::pair<uint64_t, std::string>> old;
  for (auto& [file, u] : use_)
    if (u.drawn < frame_ && (looks_ == 0 || u.near != looks_) && frame_ >= u.keepUntil) old.emplace_back(u.drawn, file);
  std::sort(old.begin(), old.end());
  for (auto& [when, file] : old) {
    if (bytes_ <= budget_) break;
    auto t = textures_.find(file);
    if (t != textures_.end()) {
      opaque_.erase(t->second);
      destroy(t->second);
      textures_.erase(t);
    }
    bytes_ -= use_[file].bytes;
    use_.erase(file);
  }
}

TTF_Font* Painter::font(int face, int size) {
  auto key = std::make_pair(face, size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  std::unique_ptr<FontFile>& file = face == kLatin ? latinFile_ : cjkFile_;
  if (!file) file = std::make_unique<FontFile>(face == kLatin ? kDejaVu : kNotoCjk);
  SDL_RWops* rw = file->stream();
  TTF_Font* f = rw ? TTF_OpenFontIndexRW(rw, 1, size, kCjkIndex[face]) : nullptr;
  fonts_[key] = f;  // nullptr is remembered: a missing font package is tried once
  return f;
}

int Painter::faceFor(std::string_view s) {
  codepoints(s, codepoints_);
  std::vector<int> chain = chainFor(language_);
  for (int face : chain) {
    TTF_Font* f = font(face, 24);
    if (!f) continue;
    bool all = true;
    for (uint32_t cp : codepoints_)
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

SDL_Texture* Painter::textTexture(std::string_view s, int size, Color c, int wrap, int& w, int& h) {
  uint32_t rgba = (uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a;
  auto it = texts_.find(TextKeyView{s, size, rgba, wrap});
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
    const std::string words(s);
    SDL_Surface* surf = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, words.c_str(), col, static_cast<Uint32>(wrap))
                                 : TTF_RenderUTF8_Blended(f, words.c_str(), col);
    if (surf) {
      tex = SDL_CreateTextureFromSurface(renderer_, surf);
      w = surf->w;
      h = surf->h;
      SDL_FreeSurface(surf);
    }
  }
  texts_.emplace(TextKey{std::string(s), size, rgba, wrap}, TextTex{tex, w, h});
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

namespace {

// Whether every pixel of a picture is fully opaque.
bool opaqueSurface(const SDL_Surface* s) {
  if (SDL_HasColorKey(const_cast<SDL_Surface*>(s))) return false;
  const SDL_PixelFormat* f = s->format;
  if (f->palette) return false;
  if (!SDL_ISPIXELFORMAT_ALPHA(f->format) || f->Amask == 0) return true;
  if (f->BytesPerPixel != 4) return false;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & f->Amask) != f->Amask) return false;
  }
  return true;
}

// The pixel format SDL_CreateTextureFromSurface makes a texture of
// `surface` in, among the renderer's `formats`; unknown where it would do
// more than convert the pixels (colour keys and palettes are left to it).
Uint32 textureFormat(const SDL_Surface* surface, const std::vector<Uint32>& formats) {
  const SDL_PixelFormat* f = surface->format;
  if (formats.empty() || f->palette || SDL_HasColorKey(const_cast<SDL_Surface*>(surface))) return SDL_PIXELFORMAT_UNKNOWN;
  if (std::find(formats.begin(), formats.end(), f->format) != formats.end()) return f->format;
  const bool alpha = f->Amask != 0;
  for (Uint32 t : formats)
    if (!SDL_ISPIXELFORMAT_FOURCC(t) && (SDL_ISPIXELFORMAT_ALPHA(t) != 0) == alpha) return t;
  return formats.front();
}

}  // namespace

SDL_Texture* Painter::textureOf(SDL_Surface* surface, int opaque) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (t && (opaque < 0 ? opaqueSurface(surface) : opaque > 0)) opaque_.insert(t);
  return t;
}

SDL_Texture* Painter::picture(const std::string& file) {
  auto it = textures_.find(file);
  if (it != textures_.end()) {
    if (auto u = use_.find(file); u != use_.end()) u->second.drawn = frame_;
    return it->second;
  }
  const std::filesystem::path path = assetsDir_ / file;
  SDL_Surface* surface = IMG_Load(path.string().c_str());
  SDL_Texture* t = surface ? textureOf(surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!t) {
    // A file that is not there yet (the web version fetches the later
    // rooms' pictures after the title) is looked for again when next drawn.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
      static std::set<std::string> told;
      if (told.insert(file).second) std::fprintf(stderr, "kingskey: picture %s is not there yet\n", file.c_str());
      return nullptr;
    }
    std::fprintf(stderr, "kingskey: cannot load picture %s (%s)\n", file.c_str(), IMG_GetError());
  }
  cache(file, t);
  return t;
}

void Painter::cache(const std::string& file, SDL_Texture* t) {
  textures_[file] = t;
  if (!t) return;
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  use_[file] = {frame_, size_t(w) * size_t(h) * 4, looks_};
  bytes_ += size_t(w) * size_t(h) * 4;
}

// The overlays are steps of the frame like the scene's objects, written
// after them: what stands (a banner) is composed with the screen beneath it
// and costs nothing more per frame.
void Painter::fill(const SDL_FRect& r, Color c) {
  Step s;
  s.kind = Step::Kind::Fill;
  s.color = {c.r, c.g, c.b, c.a};
  s.dst = r;
  add(s);
}

void Painter::outline(const SDL_FRect& r, Color c) {
  // The corners SDL_RenderDrawRectF draws through.
  const float x1 = r.x + r.w - 1, y1 = r.y + r.h - 1;
  const SDL_FPoint corners[5] = {{r.x, r.y}, {x1, r.y}, {x1, y1}, {r.x, y1}, {r.x, r.y}};
  Step s;
  s.kind = Step::Kind::Lines;
  s.color = {c.r, c.g, c.b, c.a};
  s.dst = r;
  s.first = static_cast<uint32_t>(out_->points.size());
  s.count = 5;
  out_->points.insert(out_->points.end(), corners, corners + 5);
  add(s);
}

bool Painter::image(const std::string& file, const SDL_FRect& box) {
  SDL_Texture* t = picture(file);
  if (!t) return false;
  addCopy(t, box, 0, 255, SDL_BLENDMODE_BLEND);
  return true;
}

void Painter::text(const std::string& s, int size, Color c, const SDL_FRect& box) {
  int w = 0, h = 0;
  int wrap = box.w > 8 ? static_cast<int>(box.w) - 4 : 0;
  SDL_Texture* t = textTexture(s, size, c, wrap, w, h);
  if (!t) return;
  addCopy(t, {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, float(w), float(h)}, 0, 255, SDL_BLENDMODE_BLEND);
}

void Painter::copy(SDL_Texture* t, const SDL_FRect& dst, double rotation) {
  // Upright pictures take the plain copy: the software renderer's turned
  // copy goes through a scratch surface per call.
  if (rotation == 0)
    SDL_RenderCopyF(renderer_, t, nullptr, &dst);
  else
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -rotation, nullptr, SDL_FLIP_NONE);
}

void Painter::add(Step s) {
  // The area of the screen the step paints, for the choice of composing.
  const double w = std::max(0.0, std::min<double>(s.dst.x + s.dst.w, screenW_) - std::max<double>(0, s.dst.x));
  const double h = std::max(0.0, std::min<double>(s.dst.y + s.dst.h, screenH_) - std::max<double>(0, s.dst.y));
  s.covered = (out_->steps.empty() ? 0 : out_->steps.back().covered) + w * h;
  out_->steps.push_back(s);
}

void Painter::addCopy(SDL_Texture* t, const SDL_FRect& dst, double rotation, Uint8 alpha, SDL_BlendMode blend) {
  Step s;
  s.kind = Step::Kind::Copy;
  s.texture = t;
  s.dst = dst;
  s.rotation = rotation;
  s.alpha = alpha;
  s.blend = blend;
  add(s);
}

void Painter::drawShape(const Visual& v, const SDL_FRect& r, double rotation, double alpha) {
  auto mod = [&](Color c) {
    return SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(std::lround(c.a * alpha))};
  };
  const SDL_Color f = mod(v.fill), l = mod(v.line);
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  auto lines = [&](const SDL_FPoint* p, int n) {
    Step s;
    s.kind = Step::Kind::Lines;
    s.color = l;
    s.dst = r;
    s.first = static_cast<uint32_t>(out_->points.size());
    s.count = static_cast<uint32_t>(n);
    out_->points.insert(out_->points.end(), p, p + n);
    add(s);
  };
  if (!v.ellipse && rotation == 0) {
    // An upright box fills as a rectangle: the renderers' fastest path.
    if (f.a > 0) {
      Step s;
      s.kind = Step::Kind::Fill;
      s.color = f;
      s.dst = r;
      add(s);
    }
    if (l.a > 0) {
      const SDL_FPoint ring[] = {{cx - r.w / 2, cy - r.h / 2},
                                 {cx + r.w / 2, cy - r.h / 2},
                                 {cx + r.w / 2, cy + r.h / 2},
                                 {cx - r.w / 2, cy + r.h / 2},
                                 {cx - r.w / 2, cy - r.h / 2}};
      lines(ring, 5);
    }
    return;
  }
  const double rad = -rotation * M_PI / 180.0;  // y is down on screen
  const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
  std::array<SDL_FPoint, kEllipsePoints + 1> ring{};
  int n = 0;
  if (v.ellipse) {
    for (const SDL_FPoint& u : unitCircle()) ring[n++] = {r.w / 2 * u.x, r.h / 2 * u.y};
  } else {
    ring[0] = {-r.w / 2, -r.h / 2};
    ring[1] = {r.w / 2, -r.h / 2};
    ring[2] = {r.w / 2, r.h / 2};
    ring[3] = {-r.w / 2, r.h / 2};
    n = 4;
  }
  for (int i = 0; i < n; ++i) {
    const SDL_FPoint p = ring[i];
    ring[i] = {cx + p.x * cs - p.y * sn, cy + p.x * sn + p.y * cs};
  }
  if (f.a > 0) {
    Step s;
    s.kind = Step::Kind::Triangles;
    s.color = f;
    s.dst = r;
    s.first = static_cast<uint32_t>(out_->vertices.size());
    s.count = static_cast<uint32_t>(3 * n);
    for (int i = 0; i < n; ++i) {
      out_->vertices.push_back({{cx, cy}, f, {0, 0}});
      out_->vertices.push_back({ring[i], f, {0, 0}});
      out_->vertices.push_back({ring[(i + 1) % n], f, {0, 0}});
    }
    add(s);
  }
  if (l.a > 0) {
    ring[n] = ring[0];
    lines(ring.data(), n + 1);
  }
}

void Painter::run(const StepList& list, size_t from, size_t to) {
  if (intoTexture_ && to > from && screenW_ * screenH_ > 0)
    composedArea_ += (list.steps[to - 1].covered - (from > 0 ? list.steps[from - 1].covered : 0)) / (screenW_ * screenH_);
  for (size_t i = from; i < to; ++i) {
    const Step& s = list.steps[i];
    switch (s.kind) {
      case Step::Kind::Copy:
        SDL_SetTextureAlphaMod(s.texture, s.alpha);
        SDL_SetTextureBlendMode(s.texture, s.blend);
        copy(s.texture, s.dst, s.rotation);
        break;
      case Step::Kind::Fill:
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, s.color.r, s.color.g, s.color.b, s.color.a);
        SDL_RenderFillRectF(renderer_, &s.dst);
        break;
      case Step::Kind::Lines:
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, s.color.r, s.color.g, s.color.b, s.color.a);
        SDL_RenderDrawLinesF(renderer_, list.points.data() + s.first, static_cast<int>(s.count));
        break;
      case Step::Kind::Triangles:
        // Geometry without a texture blends as the renderer's draw mode says.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, list.vertices.data() + s.first, static_cast<int>(s.count), nullptr, 0);
        break;
    }
  }
}

bool Painter::same(const StepList& a, size_t i, const StepList& b, size_t j) {
  const Step &s = a.steps[i], &t = b.steps[j];
  if (s.kind != t.kind || s.texture != t.texture || s.alpha != t.alpha || s.blend != t.blend ||
      std::memcmp(&s.color, &t.color, sizeof s.color) != 0 || std::memcmp(&s.dst, &t.dst, sizeof s.dst) != 0 ||
      s.rotation != t.rotation || s.count != t.count)
    return false;
  if (s.kind == Step::Kind::Lines)
    return std::memcmp(a.points.data() + s.first, b.points.data() + t.first, s.count * sizeof(SDL_FPoint)) == 0;
  if (s.kind == Step::Kind::Triangles)
    return std::memcmp(a.vertices.data() + s.first, b.vertices.data() + t.first, s.count * sizeof(SDL_Vertex)) == 0;
  return true;
}

bool Painter::listed(const SDL_Texture* t) const {
  for (const StepList* l : {&list_, &shown_, &hidden_, &hiddenShown_})
    for (const Step& s : l->steps)
      if (s.texture == t) return true;
  return false;
}

void Painter::destroy(SDL_Texture* t) {
  if (!t) return;
  // A new texture may take its address: what the composed screen and the
  // fading parent's picture hold is stale if they show it. They show only
  // textures of the last frames' steps, so a picture let go of that no
  // recent frame drew leaves them as they are.
  if (listed(t)) ++gone_;
  SDL_DestroyTexture(t);
}

void Painter::dropComposed() {
  if (composed_) SDL_DestroyTexture(composed_);
  if (layer_) SDL_DestroyTexture(layer_);
  composed_ = layer_ = nullptr;
  cached_ = layerEnd_ = 0;
  preAt_ = SIZE_MAX;
  preDone_ = 0;
}

void Painter::setComposing(bool on) {
  composing_ = on;
  if (!on) dropComposed();
}

void Painter::targetsLost() {
  cached_ = layerEnd_ = 0;
  preAt_ = SIZE_MAX;
  preDone_ = 0;
}

void Painter::deviceLost() {
  // Every texture's pixels are gone: they are made again from the files.
  drop(later_);
  drop(soon_);
  drop(ahead_);
  clearCaches();
  dropComposed();
  sceneSerial_ = 0;
}

Painter::Where Painter::where() const {
  Where w;
  SDL_GetRendererOutputSize(renderer_, &w.w, &w.h);
  // The viewport in the screen's pixels, as the logical size placed it.
  SDL_RenderGetScale(renderer_, &w.sx, &w.sy);
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderGetViewport(renderer_, &w.viewport);
  SDL_RenderSetScale(renderer_, w.sx, w.sy);
  return w;
}

SDL_Texture* Painter::screenTexture(const Where& here) {
  if (!SDL_RenderTargetSupported(renderer_) || here.w <= 0 || here.h <= 0) return nullptr;
  // The screen's own pixel format, so blending into it and into the screen
  // round alike.
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  if (surface_) {
    format = surface_->format->format;
  } else if (screenFormat_ != SDL_PIXELFORMAT_UNKNOWN) {
    format = screenFormat_;
  } else if (SDL_Window* w = SDL_RenderGetWindow(renderer_); w && (info.flags & SDL_RENDERER_SOFTWARE)) {
    const Uint32 f = SDL_GetWindowPixelFormat(w);
    if (f != SDL_PIXELFORMAT_UNKNOWN && SDL_BYTESPERPIXEL(f) == 4) format = f;
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, here.w, here.h);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

bool Painter::into(SDL_Texture* t, const Where& here) {
  if (SDL_SetRenderTarget(renderer_, t) != 0) return false;
  intoTexture_ = true;
  // Drawn into the texture exactly as onto the screen: the same viewport
  // and scale.
  SDL_RenderSetViewport(renderer_, &here.viewport);
  SDL_RenderSetScale(renderer_, here.sx, here.sy);
  return true;
}

void Painter::toScreen() {
  SDL_SetRenderTarget(renderer_, nullptr);
  intoTexture_ = false;
}

void Painter::clearScreen() {
  if (intoTexture_) composedArea_ += 1;
  SDL_SetRenderDrawColor(renderer_, 12, 12, 16, 255);
  SDL_RenderClear(renderer_);
}

void Painter::copyWhole(SDL_Texture* t, const Where& here, Uint8 alpha) {
  if (intoTexture_) composedArea_ += 1;
  // Pixel for pixel over the whole target, letterbox bands and all.
  SDL_SetTextureAlphaMod(t, alpha);
  SDL_SetTextureBlendMode(t, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderCopy(renderer_, t, nullptr, nullptr);
  SDL_RenderSetViewport(renderer_, &here.viewport);
  SDL_RenderSetScale(renderer_, here.sx, here.sy);
}

void Painter::unfade(StepList& list) {
  // Drawn step by step after all: each at its own strength.
  for (size_t i = list.fadeFirst; i < list.fadeEnd; ++i) {
    Step& s = list.steps[i];
    auto scaled = [&](Uint8 a) { return static_cast<Uint8>(std::lround(a * list.fade)); };
    s.alpha = scaled(s.alpha);
    s.color.a = scaled(s.color.a);
    if (s.kind == Step::Kind::Copy && s.alpha < 255) s.blend = SDL_BLENDMODE_BLEND;
    if (s.kind == Step::Kind::Triangles)
      for (uint32_t k = 0; k < s.count; ++k) list.vertices[s.first + k].color.a = s.color.a;
  }
  list.fadeFirst = list.fadeEnd = 0;
}

void Painter::present() {
  StepList& now = list_;
  const size_t n = now.steps.size();
  size_t same = 0;
  while (same < n && same < shown_.steps.size() && Painter::same(now, same, shown_, same)) ++same;
  // Steps that stood through this frame and the one before are likely to
  // stand a while: those are worth composing.
  const size_t standing = std::min(same, lastSame_);
  lastSame_ = same;
  shownFromCache_ = 0;
  fadedAsOne_ = false;
  composedArea_ = 0;
  const Where here = composing_ ? where() : Where{};
  const bool fading = now.fadeEnd > now.fadeFirst;
  const size_t f0 = fading ? now.fadeFirst : n, f1 = fading ? now.fadeEnd : n;
  // What the textures hold stays good while its steps are the same.
  if (!composing_ || !(here == where_) || composedGone_ != gone_ || cached_ > same || cached_ > f0) cached_ = 0;
  const bool hiddenNow = !hidden_.steps.empty();
  const bool layerGood = composing_ && layer_ && here == layerWhere_ && layerGone_ == gone_;
  if (hiddenNow) {
    // What was composed ahead stands while the steps it was composed from do.
    bool held = layerGood && preAt_ == hiddenAt_ && hiddenAt_ <= same && preDone_ <= hidden_.steps.size();
    for (size_t k = 0; held && k < preDone_; ++k) held = Painter::same(hidden_, k, hiddenShown_, k);
    if (!held) {
      preAt_ = SIZE_MAX;
      preDone_ = 0;
    }
    // Just faded out, the parent's picture is the one it faded with.
    const size_t m = hidden_.steps.size();
    bool faded = preAt_ == SIZE_MAX && layerGood && layerFirst_ == hiddenAt_ && layerFirst_ <= same &&
                 layerEnd_ == layerFirst_ + m && layerEnd_ <= shown_.steps.size();
    for (size_t k = 0; faded && k < m; ++k) faded = Painter::same(hidden_, k, shown_, layerFirst_ + k);
    if (faded) {
      preAt_ = hiddenAt_;
      preDone_ = m;
    }
  }
  if (!composing_ || !(here == layerWhere_) || layerGone_ != gone_ || layerEnd_ > same) layerEnd_ = 0;
  if (preAt_ != SIZE_MAX && !hiddenNow) {
    // The parent composed ahead shows again: its picture holds this frame's
    // steps as far as it got, if they are the ones it was composed from.
    bool held = preDone_ > 0 && layerGood && preAt_ <= same && preAt_ + preDone_ <= n;
    for (size_t k = 0; held && k < preDone_; ++k) held = Painter::same(now, preAt_ + k, hiddenShown_, k);
    if (held) {
      layerFirst_ = preAt_;
      layerEnd_ = preAt_ + preDone_;
    }
    preAt_ = SIZE_MAX;
    preDone_ = 0;
  }
  // Composing pays when the steps kept cover at least the screen once more
  // than the copy of the composed screen paints.
  const double screen = screenW_ * screenH_;
  auto worth = [&](size_t k) { return k > 0 && now.steps[k - 1].covered >= screen; };
  const size_t keep = std::min(standing, f0);
  // An offscreen painter draws single frames (screenshots) that seldom
  // repeat: it keeps no composed screen, only what a fade needs for its
  // frame.
  if (composing_ && !owns_ && keep > cached_ && worth(keep)) {
    if (!composed_ || !(here == where_)) {
      dropComposed();
      composed_ = screenTexture(here);
      where_ = here;
      if (!composed_) composing_ = false;  // this renderer cannot: drawn directly from now on
    }
    // Composed anew, the first family is composed on its own first, so that
    // when it starts to fade its picture is ready.
    const size_t ff = now.familyFirst, fe = now.familyEnd;
    if (cached_ == 0 && !fading && fe > ff && fe < keep && !(layerEnd_ == fe && layerFirst_ == ff)) {
      if (!layer_ || !(here == layerWhere_)) {
        if (layer_) SDL_DestroyTexture(layer_);
        layer_ = screenTexture(here);
        layerWhere_ = here;
      }
      layerEnd_ = 0;
      preAt_ = SIZE_MAX;
      if (layer_ && into(layer_, here)) {
        clearScreen();
        run(now, 0, fe);
        toScreen();
        layerFirst_ = ff;
        layerEnd_ = fe;
        layerGone_ = gone_;
        ++compositions_;
      }
    }
    if (composed_ && into(composed_, here)) {
      size_t from = cached_;  // what it holds is kept and drawn on
      if (from == 0 && layerEnd_ > 0 && layerEnd_ <= keep) {
        copyWhole(layer_, here, 255);  // the faded parent now stands at full strength
        from = layerEnd_;
      } else if (from == 0) {
        clearScreen();
      }
      run(now, from, keep);
      toScreen();
      cached_ = keep;
      composedGone_ = gone_;
      ++compositions_;
    } else {
      cached_ = 0;
    }
  }
  if (fading) preAt_ = SIZE_MAX;  // its picture is the fading parent's now
  if (fading && composing_ && layerFirst_ == f0 && layerEnd_ > f0 && layerEnd_ < f1 && layer_ && into(layer_, here)) {
    // Composed ahead in part: the rest of the parent joins it.
    run(now, layerEnd_, f1);
    toScreen();
    layerEnd_ = f1;
    ++compositions_;
  }
  if (fading && composing_ && !(layerEnd_ == f1 && layerFirst_ == f0)) {
    if (!layer_ || !(here == layerWhere_)) {
      if (layer_) SDL_DestroyTexture(layer_);
      layer_ = screenTexture(here);
      layerWhere_ = here;
      if (!layer_) composing_ = false;
    }
    layerEnd_ = 0;
    if (layer_ && into(layer_, here)) {
      if (cached_ > 0) copyWhole(composed_, here, 255);
      else clearScreen();
      run(now, cached_, f1);
      toScreen();
      layerFirst_ = f0;
      layerEnd_ = f1;
      layerGone_ = gone_;
      ++compositions_;
    }
  }
  // The screen area the frame paints on the screen itself, in screens.
  auto area = [&](size_t a, size_t b) {
    if (b <= a || screen <= 0) return 0.0;
    return (now.steps[b - 1].covered - (a > 0 ? now.steps[a - 1].covered : 0)) / screen;
  };
  if (fading && layerEnd_ == f1 && layerFirst_ == f0) {
    // What lies below the fading parent, then the parent over it as one
    // picture at its strength, then what lies above.
    if (cached_ > 0) copyWhole(composed_, here, 255);
    else clearScreen();
    run(now, cached_, f0);
    copyWhole(layer_, here, static_cast<Uint8>(std::lround(255 * now.fade)));
    run(now, f1, n);
    shownFromCache_ = f1;
    fadedAsOne_ = true;
    filled_ = (cached_ > 0 ? 1 : 0) + area(cached_, f0) + 1 + area(f1, n);
  } else {
    if (fading) unfade(now);
    if (cached_ > 0) copyWhole(composed_, here, 255);
    else clearScreen();
    run(now, cached_, n);
    shownFromCache_ = cached_;
    filled_ = (cached_ > 0 ? 1 : 0) + area(cached_, n);
  }
  if (hiddenNow && !fading && composing_) composeAhead(here);
  if (owns_) dropComposed();  // its screen-sized textures are not held between screenshots
  std::swap(list_, shown_);
  std::swap(hidden_, hiddenShown_);
}

void Painter::composeAhead(const Where& here) {
  // Going on where the last frame left off (present() let go of what no
  // longer stands): what lies below the parent and its steps so far.
  const size_t at = hiddenAt_;
  bool going = preAt_ == at;
  // Up to the first picture still being read.
  const size_t ready = hiddenWaits_ ? hiddenReady_ : hidden_.steps.size();
  if (going && preDone_ >= ready) return;  // composed whole, or as far as it can be
  if (!going && ready == 0) return;
  if (!layer_ || !(here == layerWhere_)) {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = screenTexture(here);
    layerWhere_ = here;
    going = false;
  }
  if (!layer_ || !into(layer_, here)) {
    preAt_ = SIZE_MAX;
    preDone_ = 0;
    return;
  }
  if (!going) {
    layerEnd_ = 0;
    if (cached_ > 0 && cached_ == at) {
      copyWhole(composed_, here, 255);
    } else {
      clearScreen();
      run(list_, 0, at);
    }
    preAt_ = at;
    preDone_ = 0;
    layerGone_ = gone_;
    // Filling the picture with what lies below is this frame's share.
    toScreen();
    ++compositions_;
    return;
  }
  // About half a screen's worth of painting a frame (at least one step), so
  // no frame pays for the whole picture.
  const double share = 0.5 * screenW_ * screenH_;
  const double before = preDone_ > 0 ? hidden_.steps[preDone_ - 1].covered : 0;
  size_t k = preDone_ + 1;
  while (k < ready && hidden_.steps[k].covered - before <= share) ++k;
  run(hidden_, preDone_, k);
  toScreen();
  preDone_ = k;
  ++compositions_;
}

bool Painter::nearScreen(double left, double top, double width, double height, const SceneData& scene) {
  return left < 2.0 * scene.width && top < 2.0 * scene.height && left + width > -scene.width &&
         top + height > -scene.height;
}

std::vector<std::string> Painter::nearAtStart(const SceneData& scene, std::optional<std::pair<double, double>> panel) {
  // Where each object stands as authored, as the engine places it.
  struct At {
    double x, y, scale;
    bool shown;
  };
  std::vector<At> at(scene.objects.size());
  std::vector<std::pair<double, std::string>> near;
  const int panelObject = panel ? scene.find("panelMaps") : -1;
  // Once as authored; then, where start-up moves the panel, its pictures on
  // the screen there.
  for (int pass = 0; pass < (panelObject >= 0 ? 2 : 1); ++pass) {
    const size_t first = pass == 0 ? 0 : static_cast<size_t>(panelObject);
    for (size_t i = first; i < scene.objects.size(); ++i) {
      const Object& o = scene.objects[i];
      if (pass == 1 && i > first && (o.parent < static_cast<int>(first))) break;  // past the panel's family
      const At parent = o.parent >= 0 ? at[o.parent] : At{0, 0, 1, true};
      At& a = at[i];
      const bool moved = pass == 1 && i == first;
      a.x = moved ? panel->first : parent.x + o.x * parent.scale;
      a.y = moved ? panel->second : parent.y + o.y * parent.scale;
      a.scale = parent.scale * o.scale;
      // Where the panel goes, the room's display shows and hides its things
      // by the saved flags: what lies there on the screen is read, shown as
      // authored or not.
      a.shown = parent.shown && (o.active || pass == 1) && !o.debugOnly;
      const double w = o.w * std::abs(a.scale), h = o.h * std::abs(a.scale);
      const double cx = scene.width / 2.0 + a.x, cy = scene.height / 2.0 - a.y;
      const double left = cx - o.anchorX * w, top = cy - (1.0 - o.anchorY) * h;
      const bool onScreen = left < scene.width && top < scene.height && left + w > 0 && top + h > 0;
      // The small controls of a shown bar on the screen that the scene's
      // start turns on (the item bar's slots) show within its first frames.
      const bool control = pass == 0 && !o.active && !o.debugOnly && parent.shown && o.parent >= 0 &&
                           scene.objects[o.parent].parent < 0 && w * h <= 0.02 * scene.width * scene.height && onScreen;
      if (!(a.shown || control) || o.visual.kind != Visual::Kind::Picture) continue;
      if (pass == 1 ? onScreen : nearScreen(left, top, w, h, scene)) near.emplace_back(std::hypot(a.x, a.y), o.visual.file);
    }
  }
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> files;
  std::set<std::string> seen;
  for (auto& [distance, file] : near)
    if (seen.insert(file).second) files.push_back(std::move(file));
  for (const auto& [name, list] : scene.pictureLists)
    for (const auto& v : list)
      if (v && v->kind == Visual::Kind::Picture && seen.insert(v->file).second) files.push_back(v->file);
  return files;
}

void Painter::drop(std::unique_ptr<Reader>& reader) {
  if (!reader) return;
  reader->stop = true;
  if (reader->worker.joinable()) reader->worker.join();
  for (auto& d : reader->decoded) SDL_FreeSurface(d.surface);
  if (reader->partial.surface) SDL_FreeSurface(reader->partial.surface);
  if (reader->partialTexture) SDL_DestroyTexture(reader->partialTexture);
  for (auto& [file, t] : reader->textures) {
    opaque_.erase(t);
    destroy(t);
  }
  reader.reset();
}

void Painter::holdPixelFormats() {
  if (!heldFormats_.empty()) return;
  for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB32, SDL_PIXELFORMAT_BGRA32, SDL_PIXELFORMAT_ABGR32,
                        SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888})
    if (SDL_PixelFormat* f = SDL_AllocFormat(format)) heldFormats_.push_back(f);
}

std::unique_ptr<Painter::Reader> Painter::startReading(std::string scene, std::vector<std::string> files) {
  holdPixelFormats();
  auto reader = std::make_unique<Reader>();
  reader->scene = std::move(scene);
  reader->files = std::move(files);
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
    reader->formats.assign(info.texture_formats, info.texture_formats + info.num_texture_formats);
#ifndef __EMSCRIPTEN__
  // SDL_image was set up on this thread (initLibraries); the worker only
  // reads files into surfaces of its own, which it hands over under the
  // mutex.
  try {
    reader->worker = std::thread([r = reader.get(), dir = assetsDir_] {
      for (const std::string& file : r->files) {
        if (r->stop) break;
        Reader::Decoded d{file, IMG_Load((dir / file).string().c_str())};
        if (d.surface) {
          // Looked at and converted here, as SDL would on the game thread
          // (a picture without alpha into the renderer's format without).
          d.opaque = opaqueSurface(d.surface);
          const Uint32 format = textureFormat(d.surface, r->formats);
          if (format != SDL_PIXELFORMAT_UNKNOWN && format != d.surface->format->format) {
            if (SDL_Surface* c = SDL_ConvertSurfaceFormat(d.surface, format, 0)) {
              SDL_FreeSurface(d.surface);
              d.surface = c;
            }
          }
        }
        std::lock_guard<std::mutex> lock(r->mutex);
        r->decoded.push_back(std::move(d));
      }
      r->done = true;
    });
    return reader;
  } catch (const std::system_error&) {
  }
#endif
  // No worker to be had (the browser build has none): the files are read
  // here, within the same share of each frame.
  reader->here = true;
  return reader;
}

void Painter::take(Reader& reader, bool intoCache, Uint64 ticks) {
  const Uint64 start = SDL_GetPerformanceCounter();
  // A picture a frame has drawn meanwhile is in the cache already.
  auto have = [&](const std::string& file) {
    return intoCache ? textures_.count(file) > 0 : reader.textures.count(file) > 0;
  };
  auto keep = [&](std::string& file, SDL_Texture* t) {
    if (intoCache)
      cache(file, t);
    else
      reader.textures.emplace(std::move(file), t);
  };
  while (ticks == 0 || SDL_GetPerformanceCounter() - start < ticks) {
    if (SDL_Surface* s = reader.partial.surface) {
      // About a megabyte of pixels at a time.
      const int rows = std::min(s->h - reader.rowsDone, std::max(1, (1 << 20) / std::max(1, s->pitch)));
      const SDL_Rect band{0, reader.rowsDone, s->w, rows};
      SDL_UpdateTexture(reader.partialTexture, &band, static_cast<const Uint8*>(s->pixels) + size_t(reader.rowsDone) * s->pitch,
                        s->pitch);
      reader.rowsDone += rows;
      if (reader.rowsDone < s->h) continue;
      SDL_Texture* t = reader.partialTexture;
      reader.partialTexture = nullptr;
      // As SDL_CreateTextureFromSurface leaves it (a read picture blends
      // where it has alpha; each step sets its own blending anyway).
      SDL_SetTextureBlendMode(t, s->format->Amask ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_FreeSurface(s);
      reader.partial.surface = nullptr;
      if (have(reader.partial.file)) {
        SDL_DestroyTexture(t);  // never drawn
        continue;
      }
      if (reader.partial.opaque) opaque_.insert(t);
      keep(reader.partial.file, t);
      continue;
    }
    Reader::Decoded one;
    bool looked = false;
    if (reader.here) {
      if (reader.next == reader.files.size()) {
        reader.done = true;
        break;
      }
      one.file = reader.files[reader.next++];
      one.surface = IMG_Load((assetsDir_ / one.file).string().c_str());
    } else {
      std::lock_guard<std::mutex> lock(reader.mutex);
      if (reader.decoded.empty()) break;
      one = std::move(reader.decoded.front());
      reader.decoded.pop_front();
      looked = true;
    }
    if (!one.surface) continue;
    if (have(one.file)) {
      SDL_FreeSurface(one.surface);
      continue;
    }
    // A picture the worker brought into a format the renderer takes goes
    // into its texture as SDL would copy it, in bands.
    const Uint32 format = one.surface->format->format;
    if (looked && !SDL_MUSTLOCK(one.surface) && textureFormat(one.surface, reader.formats) == format) {
      if (SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, one.surface->w, one.surface->h)) {
        reader.partial = std::move(one);
        reader.partialTexture = t;
        reader.rowsDone = 0;
        continue;
      }
    }
    SDL_Texture* t = textureOf(one.surface, looked ? one.opaque : -1);
    SDL_FreeSurface(one.surface);
    if (t) keep(one.file, t);
  }
}

void Painter::lookAround(Engine& engine) {
  ++looks_;
  near_.clear();
  const SceneData& scene = engine.scene();
  const auto& place = engine.placements();
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    const Placement& p = place[i];
    if (!p.visible) continue;
    const Object& o = scene.objects[i];
    const Visual* live = engine.live(static_cast<int>(i)).picture;
    if (o.visual.kind != Visual::Kind::Picture && !(live && live->kind == Visual::Kind::Picture)) continue;
    if (!nearScreen(p.left, p.top, p.width, p.height, scene)) continue;
    if (o.visual.kind == Visual::Kind::Picture) near_.push_back(&o.visual.file);
    if (live && live->kind == Visual::Kind::Picture) near_.push_back(&live->file);
  }
  for (const auto& [name, list] : scene.pictureLists)
    for (const auto& v : list)
      if (v && v->kind == Visual::Kind::Picture) near_.push_back(&v->file);
  for (size_t panel : keep_)
    for (size_t i = panel; i < subtreeEnd_[panel]; ++i) {
      const Object& o = scene.objects[i];
      if (!o.debugOnly && o.visual.kind == Visual::Kind::Picture) near_.push_back(&o.visual.file);
    }
  for (const std::string* file : near_)
    if (auto u = use_.find(*file); u != use_.end()) u->second.near = looks_;
}

void Painter::readLater(Engine& engine) {
  if (owns_) return;  // screenshots draw one frame; nothing follows it
  // From the scene's second frame on, every few frames: what is near the
  // screen and not read yet, in the order the look found it.
  if (!later_ && sceneFrames_ >= 2 && (sceneFrames_ - 2) % 8 == 0) {
    lookAround(engine);
    std::vector<std::string> files;
    for (const std::string* file : near_)
      if (!textures_.count(*file) && std::find(files.begin(), files.end(), *file) == files.end()) files.push_back(*file);
    if (!files.empty()) later_ = startReading(engine.scene().name, std::move(files));
  }
  if (!later_) return;
  take(*later_, true, SDL_GetPerformanceFrequency() / 500);  // within 2 ms a frame
  if (finished(*later_)) drop(later_);
}

bool Painter::finished(Reader& reader) {
  if (!reader.done) return false;
  std::lock_guard<std::mutex> lock(reader.mutex);
  return reader.decoded.empty() && !reader.partial.surface;
}

void Painter::readyNext(Engine& engine) {
  if (owns_ || later_ || sceneFrames_ < 2) return;  // the shown scene's own pictures first
  std::shared_ptr<const SceneData> next = engine.upcomingScene();
  if (!next) {
    drop(ahead_);  // no longer likely: its pictures are not held for nothing
    return;
  }
  if (!ahead_ || ahead_->scene != next->name) {
    drop(ahead_);
    const auto& at = engine.options().panelAtStart;
    ahead_ = startReading(next->name, nearAtStart(*next, at ? at(next->name) : std::nullopt));
  }
  take(*ahead_, false, SDL_GetPerformanceFrequency() / 500);  // within 2 ms a frame
}

void Painter::enterScene(Engine& engine) {
  drop(later_);
  drop(soon_);
  clearCaches();
  sceneSerial_ = engine.sceneSerial();
  sceneFrames_ = 0;
  const SceneData& scene = engine.scene();
  // Each object's children follow it: its family ends where this says.
  subtreeEnd_.assign(scene.objects.size(), 0);
  strength_.assign(scene.objects.size(), 1.0);
  for (size_t i = scene.objects.size(); i-- > 0;) {
    subtreeEnd_[i] = std::max(subtreeEnd_[i], i + 1);
    const int parent = scene.objects[i].parent;
    if (parent >= 0) subtreeEnd_[parent] = std::max(subtreeEnd_[parent], subtreeEnd_[i]);
  }
  keep_.clear();
  if (auto k = engine.options().keepReady.find(scene.name); k != engine.options().keepReady.end())
    for (const std::string& name : k->second)
      if (int i = scene.find(name); i >= 0) keep_.push_back(static_cast<size_t>(i));
  if (ahead_ && ahead_->scene == scene.name) {
    // The pictures readied while the scene before showed, and those read
    // but not made textures yet; what the worker had not read yet is read
    // when drawn or by the reader that follows the first frame.
    ahead_->stop = true;
    if (ahead_->worker.joinable()) ahead_->worker.join();
    ahead_->next = ahead_->files.size();
    for (auto& [file, t] : ahead_->textures) cache(file, t);
    ahead_->textures.clear();
    take(*ahead_, true, 0);
    // What start-up shows within its first moments (the saved room, once the
    // panel has moved there) is kept that long, drawn yet or not.
    for (auto& [file, u] : use_) u.keepUntil = frame_ + kStartFrames;
  }
  drop(ahead_);
}

size_t Painter::firstDrawn(Engine& engine) {
  const SceneData& scene = engine.scene();
  const auto& place = engine.placements();
  for (size_t i = scene.objects.size(); i-- > 0;) {
    const Placement& p = place[i];
    if (!p.visible || p.rotation != 0 || std::lround(255 * p.alpha) != 255) continue;
    if (p.left > 0 || p.top > 0 || p.left + p.width < scene.width || p.top + p.height < scene.height) continue;
    const LiveObject& l = engine.live(static_cast<int>(i));
    const Visual& v = l.picture ? *l.picture : scene.objects[i].visual;
    if (v.kind != Visual::Kind::Picture) continue;
    if (SDL_Texture* t = picture(v.file); t && opaque_.count(t)) return i;
  }
  return 0;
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
    addCopy(t, {float(p.left + 2), float(p.top), float(w), float(h)}, 0, 255, SDL_BLENDMODE_BLEND);
  }
}

void Painter::draw(Engine& engine) {
  const SceneData& scene = engine.scene();
  if (engine.sceneSerial() != sceneSerial_) enterScene(engine);
  if (engine.locale().current() != language_) {
    // Texts are cached per language's font chain; a new language renders anew.
    for (auto& [k, t] : texts_)
      destroy(t.tex);
    texts_.clear();
    language_ = engine.locale().current();
  }
  list_.clear();
  hidden_.clear();
  hiddenWaits_ = false;
  wanted_.clear();
  out_ = &list_;
  screenW_ = scene.width;
  screenH_ = scene.height;
  const auto& place = engine.placements();
  // A parent fading with its children (a room as the player leaves it)
  // fades as one picture: its steps are written down as if it stood at full
  // strength, drawn once into a texture and laid over at its strength.
  size_t fadeEnd = 0;  // past the fading parent's last child
  double fade = 1;
  size_t familyEnd = 0;
  // The first family while it is wholly faded out: written down at full
  // strength aside, for its picture to be composed ahead.
  size_t hiddenFirst = 0, hiddenEnd = 0;
  for (size_t i = firstDrawn(engine); i < scene.objects.size(); ++i) {
    if (fadeEnd > 0 && i == fadeEnd) list_.fadeEnd = list_.steps.size();
    if (familyEnd > 0 && i == familyEnd) list_.familyEnd = list_.steps.size();
    if (hiddenEnd > 0 && i == hiddenEnd) out_ = &list_;
    const Placement& p = place[i];
    if (!p.visible) continue;
    const Object& o = scene.objects[i];
    if (familyEnd == 0 && o.parent < 0 && subtreeEnd_[i] > i + 1) {
      familyEnd = subtreeEnd_[i];
      list_.familyFirst = list_.steps.size();
      list_.familyEnd = SIZE_MAX;
      const LiveObject& l = engine.live(static_cast<int>(i));
      if (composing_ && !owns_ && fadeEnd == 0 && l.alpha * l.tweenAlpha <= 0.004) {
        hiddenFirst = i;
        hiddenEnd = familyEnd;
        hiddenAt_ = list_.steps.size();
        out_ = &hidden_;
      }
    }
    const bool hidden = hiddenEnd > i;
    if (hidden) {
      // Its strength within the hidden parent, as the engine multiplies it
      // down from parent to child.
      const LiveObject& l = engine.live(static_cast<int>(i));
      strength_[i] = i == hiddenFirst ? 1.0 : strength_[o.parent] * l.alpha * l.tweenAlpha;
    }
    if (composing_ && !hidden && fadeEnd == 0 && subtreeEnd_[i] > i + 1) {
      const LiveObject& l = engine.live(static_cast<int>(i));
      const double own = std::clamp(l.alpha * l.tweenAlpha, 0.0, 1.0);
      if (own < 1 && own > 0.004) {
        fadeEnd = subtreeEnd_[i];
        fade = own;
        list_.fadeFirst = list_.steps.size();
        list_.fadeEnd = SIZE_MAX;
        list_.fade = own;
      }
    }
    const double alpha = hidden        ? std::clamp(strength_[i], 0.0, 1.0)
                         : fadeEnd > i ? std::min(1.0, p.alpha / fade)
                                       : p.alpha;
    const Visual& v = engine.live(static_cast<int>(i)).picture ? *engine.live(static_cast<int>(i)).picture : o.visual;
    if (v.kind == Visual::Kind::None || alpha <= 0.004) continue;
    SDL_FRect r{float(p.left), float(p.top), float(p.width), float(p.height)};
    if (r.x > scene.width || r.y > scene.height || r.x + r.w < 0 || r.y + r.h < 0) continue;
    switch (v.kind) {
      case Visual::Kind::Shape:
      case Visual::Kind::Picture: {
        SDL_Texture* t = nullptr;
        if (v.kind == Visual::Kind::Picture) {
          if (!hidden) {
            t = picture(v.file);
          } else if (auto it = textures_.find(v.file); it != textures_.end()) {
            t = it->second;
            if (auto u = use_.find(v.file); u != use_.end()) u->second.drawn = frame_;
          } else {
            // Not drawn yet: read on a worker, not on the spot; its parent
            // is composed ahead once every picture is in.
            if (!hiddenWaits_) hiddenReady_ = hidden_.steps.size();
            hiddenWaits_ = true;
            if (std::find(wanted_.begin(), wanted_.end(), v.file) == wanted_.end()) wanted_.push_back(v.file);
            break;
          }
        }
        if (v.kind == Visual::Kind::Shape) {
          drawShape(v, r, p.rotation, alpha);
        } else if (t) {
          const Uint8 a = static_cast<Uint8>(std::lround(255 * alpha));
          // An opaque picture drawn upright and whole covers what lies below
          // exactly as blending it would, without the blending.
          const bool cover = a == 255 && p.rotation == 0 && opaque_.count(t);
          addCopy(t, r, p.rotation, a, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        } else {
          Step s;  // a picture that cannot be read shows as magenta
          s.kind = Step::Kind::Fill;
          s.color = {255, 0, 255, 160};
          s.dst = r;
          add(s);
        }
        const std::string& label = engine.textOf(v);
        if (!label.empty()) {
          int w = 0, h = 0;
          SDL_Texture* t = textTexture(label, v.fontSize, v.textColor, wrapWidth(v, r.w), w, h);
          if (t) {
            SDL_FRect dst{r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, float(w), float(h)};
            addCopy(t, dst, p.rotation, static_cast<Uint8>(std::lround(v.textColor.a * alpha)), SDL_BLENDMODE_BLEND);
          }
        }
        break;
      }
      case Visual::Kind::Text: {
        int w = 0, h = 0;
        SDL_Texture* t = textTexture(engine.textOf(v), v.fontSize, v.textColor, wrapWidth(v, r.w), w, h);
        if (!t) break;
        SDL_FRect dst{float(p.cx - w / 2.0), float(p.cy - h / 2.0), float(w), float(h)};
        addCopy(t, dst, p.rotation, static_cast<Uint8>(std::lround(255 * alpha)), SDL_BLENDMODE_BLEND);
        break;
      }
      case Visual::Kind::None: break;
    }
  }
  out_ = &list_;
  if (list_.fadeEnd == SIZE_MAX) list_.fadeEnd = list_.steps.size();
  if (list_.familyEnd == SIZE_MAX) list_.familyEnd = list_.steps.size();
  // Over the scene: the objects' names (with --debug), then the adverts.
  if (engine.options().debugNames) drawNames(engine);
  if (engine.adService()) engine.adService()->draw(*this, scene.width, scene.height, engine.locale());
  present();
  trim();  // keeps what this frame drew
  ++frame_;
  ++sceneFrames_;
  // From the frame after the first on: the first is on the screen by then.
  if (frame_ > 1) {
    readLater(engine);
    readyNext(engine);
  }
  if (!wanted_.empty() && !soon_) soon_ = startReading(scene.name, wanted_);
  if (soon_) {
    take(*soon_, true, SDL_GetPerformanceFrequency() / 500);  // within 2 ms a frame
    if (finished(*soon_)) drop(soon_);
  }
}

bool Painter::screenshot(Engine& engine, const std::string& file, std::string& error) {
  const SceneData& scene = engine.scene();
  if (owns_ && (!surface_ || surface_->w != scene.width || surface_->h != scene.height)) {
    clearCaches();
    dropComposed();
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
