#include "engine/engine_components.h"

namespace hall {

void AddEngineComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace hall
