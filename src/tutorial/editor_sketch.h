#pragma once

#include "tutorial/tutorial_pages.h"

#include <QImage>

namespace pagewick::tutorial {

// A small drawing of the editor window (caption, menu, toolbar, blue text area, tag toolbar,
// tab pages) with the given spot marked. width is in device-independent pixels; the image
// carries the device pixel ratio dpr.
QImage drawEditorSketch(Spot spot, int width, qreal dpr);

// The height that belongs to a sketch of the given width.
int editorSketchHeight(int width);

} // namespace pagewick::tutorial
