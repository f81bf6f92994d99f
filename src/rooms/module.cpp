#include "rooms/rooms.h"
namespace kk {
// FIXME: not written yet.
void registerRooms(GameManager&) {}
}  // namespace kk
