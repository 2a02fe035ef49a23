#pragma once

#include <string>

namespace hall {

/// Builds every packed template of the current run's data with the engine's own reader, and wakes none of them. An
/// unknown component, field, handler, reference, sprite or sound is logged as an error with its file and path.
///
/// A scene's templates may use the atlases that are loaded with them. A common one may use those of any scene.
/// `sources` is the folder that the templates were packed from.
void CheckTemplates(const std::string& sources);

}  // namespace hall
