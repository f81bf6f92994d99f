#include "harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <random>

namespace kk::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = fs::temp_directory_path() /
          ("kingskey-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

TestGame::TestGame(GameOptions options) : options_(std::move(options)) {
  HostOptions h = options_.host;
  h.saveDir = dir_.path();
  if (h.assetsDir == "assets") h.assetsDir = KK_ASSETS_DIR;
  catalog_.add("GameScene", [this](ScenePort& port, const SceneSettings& s) {
    std::vector<ControllerSlot> out;
    for (auto& [object, make] : options_.extraControllers)
      if (auto c = make(port, s)) out.push_back({object, std::move(c)});
    auto gm = std::make_unique<GameManager>(port, s, options_.modules);
    if (options_.configure) options_.configure(*gm);
    out.push_back(ControllerSlot{"GameManager", std::move(gm)});
    return out;
  });
  if (options_.moreScenes) options_.moreScenes(catalog_);
  host_ = std::make_unique<Host>(h, catalog_, out_);
}

TestGame::~TestGame() = default;

void TestGame::start() { load("GameScene"); }

void TestGame::load(const std::string& scene) {
  std::string error;
  ASSERT_TRUE(host_->loadScene(scene, &error)) << error;
}

void TestGame::wait(double seconds) { host_->advance(static_cast<int64_t>(seconds * 1000.0 + 0.5)); }

GameManager& TestGame::gm() {
  auto* g = host_->find<GameManager>();
  if (!g) throw std::runtime_error("no GameManager in the current scene");
  return *g;
}

std::vector<std::string> TestGame::lines() const {
  std::vector<std::string> r;
  std::istringstream in(out_.str());
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

std::vector<std::string> TestGame::linesSince(size_t m) const {
  auto all = lines();
  if (m >= all.size()) return {};
  return {all.begin() + static_cast<long>(m), all.end()};
}

bool TestGame::has(const std::string& line) const {
  for (const auto& l : lines())
    if (l == line) return true;
  return false;
}

std::vector<std::string> TestGame::matching(const std::string& prefix) const {
  std::vector<std::string> r;
  for (const auto& l : lines()) {
    auto sp = l.find(' ');
    if (sp != std::string::npos && l.compare(sp + 1, prefix.size(), prefix) == 0) r.push_back(l);
  }
  return r;
}

}  // namespace kk::test
