#include "games/game_components.h"

namespace hall {

void AddGameComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace hall
