#pragma once

// Copies of unsaved text kept outside the working folder, so that a crash or a kill loses none of it.
// Each running editor writes its copies under a name of its own and holds a lock file beside them; a copy
// whose editor holds no lock any more was left by a crash and is offered at the next start.

#include "document/text_area.h"
#include "document/text_file.h"
#include "platform/platform.h"
#include "text/codec.h"

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pagewick {

class TextArea;

// What one copy holds: the text and what Save needs to write it where it belongs.
struct RecoveryCopy {
    QString area;     // which text area: "main", "second" or "snippet"
    QString title;    // how the question names the text
    QString fileName; // the file the text belongs to; empty for a new document
    Encoding encoding = Encoding::Utf8;
    FileStamp stamp; // that file as it was last opened or saved
    QDateTime written;
    QString text; // with CR LF line breaks
};

// A copy as a file's bytes, and back; nullopt for bytes that are not such a copy.
QByteArray recoveryFileBytes(const RecoveryCopy& copy);
std::optional<RecoveryCopy> parseRecoveryFile(const QByteArray& bytes);

// The question at start about a copy left by a crash.
QString recoveryQuestion(const RecoveryCopy& copy);

class Recovery : public QObject {
    Q_OBJECT
public:
    // How long typing must pause before a copy is written, and the shortest time between two writes.
    static constexpr int kPauseMs = 2000;
    static constexpr int kIntervalMs = 5000;
    // A text that keeps changing is copied at the latest this long after its first unsaved change.
    static constexpr int kLongestWaitMs = 15000;

    // Keeps copies in the folder (created when missing); an empty folder keeps none.
    Recovery(const QString& folder, Platform& platform);
    ~Recovery() override;

    // A text area whose unsaved text is copied. `describe` fills in everything of the copy but its
    // text and time; `restore` puts a copy found at start back into the area.
    void watch(const QString& area, TextArea& text, std::function<void(RecoveryCopy&)> describe,
               std::function<void(const RecoveryCopy&)> restore);

    // At start: asks about each copy left by an editor that no longer runs. Restore puts it back into its
    // area (and keeps it until this editor has its own copy), Discard deletes it, Later leaves it.
    void offerLeftCopies();

    // Writes the copies that are due now, without waiting for the pause.
    void writeNow();
    // Removes this editor's copies, as at a normal close, and waits until the folder is up to date.
    void removeAll();
    // Waits until every write and removal asked for has been done.
    void finishWrites();

    // Where this editor's copy of the area goes.
    QString copyPath(const QString& area) const;

private:
    // A copy whose text is being taken from the widget.
    struct Taking {
        RecoveryCopy copy;
        TextTaking text;
    };

    struct Watched {
        QString area;
        TextArea* text;
        std::function<void(RecoveryCopy&)> describe;
        std::function<void(const RecoveryCopy&)> restore;
        bool dirty = false;  // changed since its copy was written
        bool copied = false; // a copy of it is in the folder
        std::shared_ptr<Taking> taking;
    };

    void lockSession();
    void changed(Watched& watched);
    void schedule();
    void write(Watched& watched, bool atOnce = false);
    void take(Watched& watched, const std::shared_ptr<Taking>& taking, bool atOnce);
    void remove(Watched& watched);
    void failed(const QString& what);

    QString folder_;
    Platform& platform_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
    std::vector<std::unique_ptr<Watched>> watched_;
    QThreadPool writer_; // one thread: writes and removals happen in the order they were asked for
    QTimer timer_;
    qint64 lastChange_ = 0;
    qint64 firstChange_ = 0; // of the changes not yet copied; 0 when there are none
    qint64 lastWrite_ = 0;
    bool failureShown_ = false;
};

} // namespace pagewick
