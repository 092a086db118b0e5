#pragma once
// Drawings that live pages show in their own picture boxes, besides the page drawing:
// "ilu057_anillo", "ilu057_izquierda", "ilu057_derecha", "ilu057_lapiz" (page 57) and
// "ilu066_norte", "ilu066_sur", "ilu066_este", "ilu066_oeste" (page 66).

#include <QByteArray>

namespace assets {

QByteArray ilu057Ring();                // the square, black and white halves, and the grey ring
QByteArray ilu057RingHalf(bool right);  // its left or right half, at the same scale
QByteArray ilu057Pencil();              // an upright pencil as a bitmap

enum class ArmSide { North, South, East, West };
QByteArray ilu066Arm(ArmSide side);     // one arm of the cross, turned to face the centre

}  // namespace assets
