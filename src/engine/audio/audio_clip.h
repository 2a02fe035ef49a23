#pragma once

#include <memory>
#include <string>

namespace hall {

/// A sound, still encoded as Ogg Vorbis. Decoding is the speaker's business, off the main thread.
struct AudioClip {
    std::string name;  ///< Its resource path, such as "Sound/Effect/button".
    std::string bytes;
    float length = 0;  ///< In seconds.
};

using ClipPtr = std::shared_ptr<const AudioClip>;

/// Null when the bytes are not an Ogg Vorbis stream.
ClipPtr MakeClip(std::string name, std::string bytes);

}  // namespace hall
