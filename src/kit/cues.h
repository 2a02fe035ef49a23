#pragma once

#include <string>

#include "engine/scene/object.h"
#include "framework/guidance/tipmanager.h"
#include "framework/popups/ui_manager.h"
#include "framework/sound/audio_player.h"

// The sounds, sparkles and pointing hands that the screens and games are seasoned with.

namespace hall {

inline AudioPlayer& Sounds() { return AudioPlayer::Instance(); }

/// The sound of a right or a wrong answer.
inline void PlayVerdict(bool isRight) {
    if (isRight) {
        Sounds().PlayRightSound();
    } else {
        Sounds().PlayWrongSound();
    }
}

/// A particle effect, in the middle of the screen unless a place is given.
inline void ShowEffect(const std::string& name, Vec2 position = {}, float size = 1) {
    Object* effect = UIManager::Instance().ShowParticle3DByName(position, name);
    if (effect) effect->SetLocalScale(size);
}

inline void ShowTapTip(const std::string& tip, const Object& target) {
    Tipmanager::Instance().ShowClickTip(tip, target.Position());
}

inline void ShowDragTip(const std::string& tip, const Object& piece, Vec2 to) {
    Tipmanager::Instance().ShowMoveTip(tip, piece.Position(), to);
}

constexpr Vec2 kLeftwards{-1, 0};
constexpr Vec2 kRightwards{1, 0};

/// Shows that a tool is swiped sideways.
inline void ShowSwipeTip(const std::string& tip, const Object& tool, Vec2 direction) {
    ShowDragTip(tip, tool, tool.Position() + direction);
}

}  // namespace hall
