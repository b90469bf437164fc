#pragma once

class QSize;
class QWidget;

namespace pagewick {

// The window's client area inside a scroll area without a frame, which it returns. The client area is kept at
// least as large as its shown controls reach, so that a window smaller than its layout scrolls to every
// region; a window larger than that shows no scroll bar, and every control stands where it is placed.
QWidget* scrolledClientArea(QWidget* clientArea);

// What shows of a client area that scrolledClientArea placed: its size is the room the window gives.
QSize clientRoom(const QWidget& clientArea);

} // namespace pagewick
