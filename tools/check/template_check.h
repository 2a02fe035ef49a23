#pragma once

namespace hall {

/// Builds every packed template of the current run's data with the engine's own reader, and wakes none of them. An
/// unknown component, field, handler, reference, sprite or sound is logged as an error with its file and path.
///
/// A scene's templates may use the atlases that are loaded with them. A common one may use those of any scene.
void CheckTemplates();

}  // namespace hall
