#pragma once

namespace hall {

/// Makes every component of the game known to the current run's templates.
void AddAllComponents();

}  // namespace hall
