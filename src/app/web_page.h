#pragma once
// The game's side of its web page (the browser build only): save writes go
// through to the page's storage, and the page can ask where a control lies
// and what the game's state is (its own tests and tools do).
namespace kk {
class Host;
namespace engine {
class Engine;
}
}  // namespace kk

namespace kk::web {

void attach(Host& host, engine::Engine& engine);

}  // namespace kk::web
