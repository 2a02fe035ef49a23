#pragma once

#include <memory>
#include <string>

#include "engine/system/device.h"

namespace hall {

/// The machine that the game runs on.
std::unique_ptr<Device> MakeSdlDevice();

/// Where this user's files of the game belong, without a closing slash; empty when the system names no such place.
std::string UserDataFolder();

}  // namespace hall
