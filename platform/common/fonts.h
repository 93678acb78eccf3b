#pragma once
// Fonts asked for by name, each falling back to an installed face that can
// show Chinese text.

#include <QFont>
#include <QString>

namespace platform {

// A font of the named family at a pixel size; when the family is not
// installed, Qt falls back through the CJK faces this machine may have.
QFont fontWithFallback(const QString& family, int pixelSize, bool bold = false);

// Point size at 96 dpi to pixels, the way the original screens sized fonts.
int pointsToPixels(double points);

}  // namespace platform
