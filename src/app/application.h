#pragma once

class QApplication;

namespace pagewick {

// What every program start does before the window is created: the application title shown on the
// task bar and in error boxes, the window's icon and look, the fonts the window's design names, and
// the removal of temporary files that saves killed in an earlier run left behind.
void prepareApplication(QApplication& application);

} // namespace pagewick
