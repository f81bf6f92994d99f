// The scene loader on any text. A scene it refuses gives exactly one
// message, on one line, naming the file (and, past the JSON itself, the
// place and field at fault); a scene it takes is one the engine can hold.
// Nothing may crash, hang or run away with memory.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/scene_loader.h"

namespace {

[[noreturn]] void broken(const char* rule, const std::string& message) {
  std::fprintf(stderr, "scene loader broke a rule: %s\nmessage: %s\n", rule, message.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  kk::engine::SceneData scene;
  std::string error;
  const bool ok = kk::engine::loadSceneText(text, "FuzzScene.json", scene, error);
  if (ok) {
    if (!error.empty()) broken("a message for a scene that loaded", error);
    for (const kk::engine::Object& o : scene.objects)
      if (o.parent >= static_cast<int>(scene.objects.size())) broken("an object's parent outside the scene", o.name);
    for (const auto& [name, slots] : scene.groups)
      for (int s : slots)
        if (s >= static_cast<int>(scene.objects.size())) broken("a group slot outside the scene", name);
    return 0;
  }
  if (error.rfind("FuzzScene.json: ", 0) != 0) broken("the message does not start with the file's name", error);
  if (error.find('\n') != std::string::npos) broken("more than one line of message", error);
  if (error.size() <= std::string_view("FuzzScene.json: ").size()) broken("a message that says nothing", error);
  return 0;
}
