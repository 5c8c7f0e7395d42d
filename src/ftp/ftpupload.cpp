/*
 * Runs an FTP test, a single upload or a list upload on one std::thread and hands the results back
 * to the owning thread. start, startTest and startListe all go through run, which refuses while
 * busy, launches the worker and returns at once. The worker posts status lines, arrivals and the
 * final result as queued calls; ended then joins the thread, clears busy and emits finished.
 * m_cancel is the flag both threads touch.
 */
#include "ftp/ftpupload.h"

#include <QMetaObject>

namespace taglund {

TFtpUpload::TFtpUpload(QObject *parent) : QObject(parent)
{
    // Registration lets TFtpResultat travel through queued calls and signals.
    qRegisterMetaType<TFtpResultat>("TFtpResultat");
}

TFtpUpload::~TFtpUpload()
{
    // Raising the flag before joining lets the worker stop at its next cancel check instead of
    // running to the end.
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

bool TFtpUpload::start(const TFtpForbindelse &c, const QString &localFile, const QString &kendtAftryk)
{
    // An empty path would make run do a connection test, so it is refused here.
    return !localFile.isEmpty() && run(c, localFile, kendtAftryk);
}

bool TFtpUpload::startTest(const TFtpForbindelse &c, const QString &kendtAftryk)
{
    return run(c, QString(), kendtAftryk);
}

bool TFtpUpload::startListe(const TFtpForbindelse &c, const QList<TFtpSpejlFil> &filer, const QString &kendtAftryk)
{
    return !filer.isEmpty() && run(c, filer.first().lokal, kendtAftryk, filer);
}

namespace {

TFtpResultat uploadListe(const TFtpForbindelse &c, const QList<TFtpSpejlFil> &filer,
                         const std::function<void(const QString &)> &say, const std::atomic_bool *cancel,
                         const QString &kendtAftryk, const std::function<void(int)> &arrived)
{
    TFtpResultat r;
    for (int i = 0; i < filer.size(); ++i) {
        // Cancel is checked between files; a file already going up is stopped inside ftpUpload.
        if (cancel->load()) {
            r.fejl = TFtpFejl::Afbrudt;
            r.besked = ftpFejltekst(TFtpFejl::Afbrudt) + u'.';
            r.server = c.serverNavn();
            return r;
        }
        say(QStringLiteral("Fil %1 af %2: %3").arg(i + 1).arg(filer.size()).arg(filer[i].relativ));
        // A copy of the connection aimed at this file's server folder.
        TFtpForbindelse here = c;
        here.mappe = filer[i].servermappe;
        r = ftpUpload(here, filer[i].lokal, say, cancel, kendtAftryk, true);
        if (!r.ok())
            return r;
        arrived(i);
    }
    // When every file went up, r is the last file's result.
    return r;
}

} // namespace

bool TFtpUpload::run(const TFtpForbindelse &c, const QString &localFile, const QString &kendtAftryk,
                     const QList<TFtpSpejlFil> &filer)
{
    if (m_busy)
        return false;
    // Assigning to a thread object that is still joinable terminates the program, so any earlier
    // worker is joined first.
    if (m_worker.joinable())
        m_worker.join();
    m_busy = true;
    m_cancel = false;
    m_file = localFile;
    emit started(localFile);
    // The lambda takes copies of the connection, path and list, so the worker does not depend on
    // the caller's objects.
    m_worker = std::thread([this, c, localFile, kendtAftryk, filer] {
        const auto say = [this](const QString &line) {
            QMetaObject::invokeMethod(this, [this, line] { emit status(line); }, Qt::QueuedConnection);
        };
        const auto done = [this](int i) {
            QMetaObject::invokeMethod(this, [this, i] { emit arrived(i); }, Qt::QueuedConnection);
        };
        // A non-empty list wins; otherwise an empty path means a test and any other path a single
        // upload.
        const TFtpResultat r = !filer.isEmpty()     ? uploadListe(c, filer, say, &m_cancel, kendtAftryk, done)
                               : localFile.isEmpty() ? ftpTest(c, say, &m_cancel, kendtAftryk)
                                                     : ftpUpload(c, localFile, say, &m_cancel, kendtAftryk);
        // ended runs on the owner's thread, where it can join the worker and touch m_busy.
        QMetaObject::invokeMethod(this, [this, r] { ended(r); }, Qt::QueuedConnection);
    });
    return true;
}

void TFtpUpload::cancel()
{
    if (m_busy)
        m_cancel = true;
}

void TFtpUpload::ended(const TFtpResultat &result)
{
    if (m_worker.joinable())
        m_worker.join();
    m_busy = false;
    // Copied before the signal, since a slot may start a new upload and change m_file.
    const QString file = m_file;
    emit finished(result, file);
}

} // namespace taglund
