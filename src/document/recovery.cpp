#include "document/recovery.h"

#include "document/text_area.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTextBlock>
#include <QUuid>

#include <map>

namespace pagewick {

namespace {

constexpr char kMagic[] = "Pagewick unsaved text 1";
constexpr char kSuffix[] = ".unsaved";
constexpr char kLockSuffix[] = ".lock";

qint64 now() {
    return QDateTime::currentMSecsSinceEpoch();
}

// The header's lines are "key value", the value percent-encoded; an empty line ends them.
void addLine(QByteArray& bytes, const char* key, const QByteArray& value) {
    bytes += key;
    bytes += ' ';
    bytes += value.toPercentEncoding();
    bytes += '\n';
}

// The session a copy's file name belongs to: the name up to its first full stop.
QString sessionOf(const QString& fileName) {
    return fileName.section(QLatin1Char('.'), 0, 0);
}

} // namespace

QByteArray recoveryFileBytes(const RecoveryCopy& copy) {
    QByteArray bytes(kMagic);
    bytes += '\n';
    addLine(bytes, "area", copy.area.toUtf8());
    addLine(bytes, "title", copy.title.toUtf8());
    addLine(bytes, "file", copy.fileName.toUtf8());
    addLine(bytes, "encoding", QByteArray::number(static_cast<int>(copy.encoding)));
    if (copy.stamp.exists) {
        addLine(bytes, "size", QByteArray::number(copy.stamp.size));
        addLine(bytes, "modified", QByteArray::number(copy.stamp.modified));
        addLine(bytes, "hash", copy.stamp.hash.toHex());
    }
    addLine(bytes, "written", QByteArray::number(copy.written.toMSecsSinceEpoch()));
    bytes += '\n';
    bytes += copy.text.toUtf8();
    return bytes;
}

std::optional<RecoveryCopy> parseRecoveryFile(const QByteArray& bytes) {
    qsizetype at = bytes.indexOf('\n');
    if (at < 0 || bytes.left(at) != kMagic)
        return std::nullopt;
    std::map<QByteArray, QByteArray> header;
    for (++at;;) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        const QByteArray line = bytes.mid(at, end - at);
        at = end + 1;
        if (line.isEmpty())
            break;
        const qsizetype blank = line.indexOf(' ');
        if (blank < 0)
            return std::nullopt;
        header[line.left(blank)] = QByteArray::fromPercentEncoding(line.mid(blank + 1));
    }
    RecoveryCopy copy;
    copy.area = QString::fromUtf8(header["area"]);
    copy.title = QString::fromUtf8(header["title"]);
    copy.fileName = QString::fromUtf8(header["file"]);
    const int encoding = header["encoding"].toInt();
    if (encoding < 0 || encoding > static_cast<int>(Encoding::Utf16Be))
        return std::nullopt;
    copy.encoding = static_cast<Encoding>(encoding);
    if (header.contains("size")) {
        copy.stamp = {true, header["size"].toLongLong(), header["modified"].toLongLong(),
                      QByteArray::fromHex(header["hash"])};
    }
    copy.written = QDateTime::fromMSecsSinceEpoch(header["written"].toLongLong());
    copy.text = QString::fromUtf8(bytes.mid(at));
    return copy;
}

QString recoveryQuestion(const RecoveryCopy& copy) {
    return QStringLiteral("Unsaved text of %1 from %2 was found. Restore it?")
        .arg(copy.title, copy.written.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

Recovery::Recovery(const QString& folder, Platform& platform)
    : folder_(folder), platform_(platform), session_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    writer_.setMaxThreadCount(1);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Recovery::writeNow);
}

void Recovery::lockSession() {
    // The folder and the lock are made with the first copy: an editor that never has unsaved text
    // leaves no trace.
    if (lock_)
        return;
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(folder_ + QLatin1Char('/') + session_ + QLatin1String(kLockSuffix));
    lock_->tryLock(0); // where it cannot be taken, writing the copy tells
}

Recovery::~Recovery() {
    writer_.waitForDone();
}

QString Recovery::copyPath(const QString& area) const {
    return folder_ + QLatin1Char('/') + session_ + QLatin1Char('.') + area + QLatin1String(kSuffix);
}

void Recovery::watch(const QString& area, TextArea& text, std::function<void(RecoveryCopy&)> describe,
                     std::function<void(const RecoveryCopy&)> restore) {
    auto& watched = *watched_.emplace_back(std::make_unique<Watched>(
        Watched{area, &text, std::move(describe), std::move(restore), false, false, {}}));
    if (folder_.isEmpty())
        return;
    connect(text.document(), &QTextDocument::contentsChanged, this, [this, &watched] { changed(watched); });
    connect(text.document(), &QTextDocument::modificationChanged, this, [this, &watched](bool modified) {
        if (!modified)
            remove(watched);
    });
}

void Recovery::changed(Watched& watched) {
    if (!watched.text->document()->isModified())
        return;
    watched.dirty = true;
    lastChange_ = now();
    if (firstChange_ == 0)
        firstChange_ = lastChange_;
    schedule();
}

void Recovery::schedule() {
    // A few seconds after typing pauses, never more often than every few seconds, and not later than
    // a while after the first change that has no copy.
    qint64 due = std::max(lastChange_ + kPauseMs, lastWrite_ + kIntervalMs);
    due = std::min(due, std::max(firstChange_ + kLongestWaitMs, lastWrite_ + kIntervalMs));
    timer_.start(static_cast<int>(std::max<qint64>(0, due - now())));
}

void Recovery::writeNow() {
    timer_.stop();
    for (auto& watched : watched_)
        if (watched->dirty && watched->text->document()->isModified())
            write(*watched);
    firstChange_ = 0;
    lastWrite_ = now();
}

void Recovery::write(Watched& watched, bool atOnce) {
    lockSession();
    watched.dirty = false;
    watched.copied = true;
    auto taking = std::make_shared<Taking>(Taking{{}, TextTaking(*watched.text)});
    taking->copy.area = watched.area;
    watched.describe(taking->copy);
    taking->copy.written = QDateTime::currentDateTime();
    watched.taking = taking; // a copy still being taken is given up for this one
    take(watched, taking, atOnce);
}

void Recovery::take(Watched& watched, const std::shared_ptr<Taking>& taking, bool atOnce) {
    // The text is taken a slice of lines at a time, between which the window goes on; a change of the
    // text meanwhile starts the taking again. Turning it into the file's bytes and writing them is the
    // writer's work.
    if (watched.taking != taking)
        return;
    if (!taking->text.takeSome(atOnce ? 0 : TextTaking::kSliceMs)) {
        QTimer::singleShot(0, this, [this, &watched, taking] { take(watched, taking, false); });
        return;
    }
    watched.taking.reset();
    auto snapshot = std::make_shared<TextArea::RawText>(taking->text.take());
    const QString path = copyPath(watched.area);
    writer_.start([this, copy = std::move(taking->copy), snapshot, path]() mutable {
        copy.text = savedText(*snapshot);
        snapshot.reset();
        QSaveFile file(path);
        const bool written =
            file.open(QIODevice::WriteOnly) && file.write(recoveryFileBytes(copy)) >= 0 && file.commit();
        if (!written) {
            const QString what = file.errorString();
            QMetaObject::invokeMethod(
                this, [this, what] { failed(what); }, Qt::QueuedConnection);
        }
    });
}

void Recovery::remove(Watched& watched) {
    watched.dirty = false;
    watched.taking.reset();
    if (!watched.copied)
        return;
    watched.copied = false;
    writer_.start([path = copyPath(watched.area)] { QFile::remove(path); });
}

void Recovery::removeAll() {
    timer_.stop();
    for (auto& watched : watched_)
        remove(*watched);
    writer_.waitForDone();
}

void Recovery::finishWrites() {
    for (auto& watched : watched_)
        if (const auto taking = watched->taking)
            take(*watched, taking, true);
    writer_.waitForDone();
}

void Recovery::failed(const QString& what) {
    // Told once: editing goes on without copies rather than with a box at every pause.
    if (failureShown_)
        return;
    failureShown_ = true;
    platform_.showError(QStringLiteral("Unsaved text cannot be copied for recovery to %1 (%2); editing goes "
                                       "on without copies.")
                            .arg(folder_, what));
}

void Recovery::offerLeftCopies() {
    if (folder_.isEmpty())
        return;
    const QDir folder(folder_);
    const QStringList names =
        folder.entryList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files, QDir::Name);
    std::map<QString, std::unique_ptr<QLockFile>> sessions; // the left sessions, their locks held
    // Sessions with copies, and those whose lock a crash left without any.
    for (const QString& name :
         names + folder.entryList({QStringLiteral("*") + QLatin1String(kLockSuffix)}, QDir::Files)) {
        const QString session = sessionOf(name);
        if (session == session_ || sessions.contains(session))
            continue;
        auto lock = std::make_unique<QLockFile>(folder.filePath(session + QLatin1String(kLockSuffix)));
        // An editor that still runs holds its lock; one that crashed left it stale.
        if (lock->tryLock(0))
            sessions.emplace(session, std::move(lock));
    }
    for (const QString& name : names) {
        if (!sessions.contains(sessionOf(name)))
            continue;
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const auto copy = parseRecoveryFile(file.readAll());
        file.close();
        if (!copy)
            continue;
        switch (platform_.askRecover(recoveryQuestion(*copy))) {
        case RecoverAnswer::Restore:
            for (auto& watched : watched_) {
                if (watched->area != copy->area)
                    continue;
                watched->restore(*copy);
                // The text is this editor's now: its own copy goes in before the old one goes.
                if (watched->text->document()->isModified()) {
                    watched->dirty = true;
                    write(*watched, true);
                }
                break;
            }
            writer_.start([path] { QFile::remove(path); });
            break;
        case RecoverAnswer::Discard:
            QFile::remove(path);
            break;
        case RecoverAnswer::Later:
            break;
        }
    }
    writer_.waitForDone();
    // The locks of the left sessions go with them; copies kept for later are offered again next time.
    for (auto& [session, lock] : sessions)
        lock->unlock();
}

} // namespace pagewick
