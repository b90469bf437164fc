#pragma once

#include "app/command_line.h"

#include <QString>

#include <stdexcept>

namespace pagewick {

// Where the files delivered with the editor are.
struct DeliveredFiles {
    QString dataFolder;      // its files and folders are copied into the working folder
    QString tutorialProgram; // started by "Quickstart", from where it is
    QString checkProgram;    // runs the page check
    QString previewModule;   // the live preview's module, loaded where it is
};

// The places the build knows. The installed ones are relative to the program's folder, so that an
// installation can be moved to another prefix as a whole.
struct DeliveryPlaces {
    QString buildFolder;       // where the build puts the program
    QString sourceData;        // the source tree's data/
    QString builtTutorial;     // the tutorial program in the build
    QString builtChecker;      // the page check's program in the build
    QString installedData;     // relative to the installed program's folder
    QString installedTutorial; // relative to the installed program's folder
    QString installedChecker;  // relative to the installed program's folder
    QString builtPreview;      // the live preview's module in the build
    QString installedPreview;  // relative to the installed program's folder
};

// The delivered files for the program in programFolder: the build's when it runs from its build
// folder, otherwise the installed ones beside it.
DeliveredFiles locateDeliveredFiles(const QString& programFolder, const DeliveryPlaces& places);

// The user's own working folder: $XDG_DATA_HOME/pagewick, normally ~/.local/share/pagewick.
QString ownWorkingFolder();

// A working folder that cannot be used; the message names it.
class WorkingFolderError : public std::runtime_error {
public:
    explicit WorkingFolderError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Creates the folder where it is missing and copies into it every delivered file it lacks; a file
// already there is never overwritten. The programs stay where they are installed: nothing of the
// folder is ever run.
void seedWorkingFolder(const QString& folder, const DeliveredFiles& delivered);

// Makes the requested working folder the current directory, preparing the user's own first, and
// returns its absolute path.
QString enterWorkingFolder(const StartRequest& request, const DeliveredFiles& delivered);

} // namespace pagewick
