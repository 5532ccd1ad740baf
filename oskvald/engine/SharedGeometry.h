// The collision shapes and aiming shared with the other game's engine.
#pragma once

#include "brennic/engine/Geometry.h"

namespace oskvald {

using brennic::GetAimVector;
using brennic::ShapeOf;
using brennic::ShapesHit;

}  // namespace oskvald
