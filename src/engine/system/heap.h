#pragma once

namespace hall {

/// Gives the holes in the heap back to the system. Worth doing between screens, when much has just been freed.
void TrimHeap();

}  // namespace hall
