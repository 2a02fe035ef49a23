#include "framework/framework_components.h"

namespace hall {

void AddFrameworkComponents([[maybe_unused]] ComponentTypes& types) {}

}  // namespace hall
