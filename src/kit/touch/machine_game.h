#pragma once

#include "engine/scene/component.h"

namespace hall {

/// A marker that a template may put on a machine. It does nothing.
class machinegame : public Component {};

}  // namespace hall
