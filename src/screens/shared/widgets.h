#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace hall {

/// Puts a text on a label as it stands.
void SetLabel(Object& label, std::string text);
/// Puts the current language's text for a key on a label, in that language's font.
void SetWording(Object& label, const std::string& key);
/// Shows the sprite of that name on an image, at the sprite's own size. Without such a sprite the image is blank.
void SetImage(Object& image, const std::string& sprite);

/// Swells a thing and lets it shrink again. Each way counts as a loop.
Tween Pulse(Object& thing, int loops);
/// Shows an advert button and gives it two pulses of the player's attention; then calls `offerOthers`, and pulses on.
void PresentOffer(Object& button, const Action<>& offerOthers);

/// The canvas that a popup is on.
Object& CanvasOf(const Component& popup);

}  // namespace hall
