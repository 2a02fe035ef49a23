/*
 * Changes one axis of a position or scale by reading the current pair and writing it back with the
 * other half as it was. Depth is held apart from the pair, so the Z functions write it directly
 * and read nothing first.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"

/// Each of these replaces one coordinate and keeps the others. Z is an object's depth.
namespace hall::TransformExtension {

inline void SetPosX(Object& object, float x) { object.SetPosition({x, object.Position().y}); }
inline void SetPosY(Object& object, float y) { object.SetPosition({object.Position().x, y}); }
inline void SetPosZ(Object& object, float z) { object.SetDepth(z); }

inline void SetLocalPosX(Object& object, float x) { object.SetLocalPosition({x, object.LocalPosition().y}); }
inline void SetLocalPosY(Object& object, float y) { object.SetLocalPosition({object.LocalPosition().x, y}); }
inline void SetLocalPosZ(Object& object, float z) { object.localDepth = z; }

// Anchored positions have a setter for each axis, so the other one need not be read.
inline void SetAnchoredPosX(UiRect& rect, float x) { rect.SetAnchoredX(x); }
inline void SetAnchoredPosY(UiRect& rect, float y) { rect.SetAnchoredY(y); }

inline void SetLocalScaleX(Object& object, float x) { object.SetLocalScale({x, object.LocalScale().y}); }
inline void SetLocalScaleY(Object& object, float y) { object.SetLocalScale({object.LocalScale().x, y}); }
inline void SetLocalScaleZ(Object& object, float z) { object.depthScale = z; }

}  // namespace hall::TransformExtension
