#pragma once

namespace hall {

/// Which adverts the stand-in has in stock. The other kinds fail to load.
enum class AdvertChoice { Rewarded, All, None };

/// Gives the current run a stand-in for an advertising library, so that whatever lies behind an advert can really be
/// opened. It ignores identifiers, uses no network, and shows an `AdvertCard`.
void ProvideOfflineAdverts(AdvertChoice choice);

}  // namespace hall
