#pragma once

#include "framework/build_settings.h"
#include "framework/platform/adverts/advert_sdk.h"

namespace hall {

/// The stand-in for an advertising library, so that whatever lies behind an advert can really be opened. It ignores
/// identifiers, uses no network, and shows an `AdvertCard`. The kinds that `choice` leaves out fail to load.
std::unique_ptr<AdvertSdk> MakeOfflineAdverts(AdvertChoice choice);

}  // namespace hall
