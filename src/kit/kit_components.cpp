#include "kit/kit_components.h"

namespace hall {

void AddKitComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace hall
