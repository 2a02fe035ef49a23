#include "screens/screen_components.h"

namespace hall {

void AddScreenComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace hall
