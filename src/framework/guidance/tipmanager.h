#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "framework/singleton.h"

namespace hall {

/// The tutorial hand. Each named tip is shown the first three times that it is asked for, and then never again.
/// Positions are in the world, and are where the fingertip goes.
class Tipmanager : public Singleton<Tipmanager> {
public:
    /// The hand taps twice.
    void ShowClickTip(const std::string& Tipname, Vec2 position);
    /// The hand slides twice.
    void ShowMoveTip(const std::string& tipName, Vec2 start, Vec2 end);
    /// The hand finishes its movement unseen. The next tip shows it again: a tip that is counted is seen.
    void HideTip();

private:
    /// Null when this tip has had its turns.
    Object* PlaceHand(const std::string& tipName, Vec2 position);

    TemplatePtr go;         // the hand's template
    Ref<Object> tipprefab;  // the one live hand
};

}  // namespace hall
