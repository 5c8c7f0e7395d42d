#pragma once
#include "ftp/ftpklient.h"
#include "ftp/ftpspejl.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

namespace taglund {

// Runs one upload at a time on a worker thread, so the windows keep
// repainting and answering while the server is slow. Status lines and the
// end arrive as signals on the thread that owns the object; destroying it
// cancels a running upload and waits for it, and nothing it sent afterwards
// is delivered.
class TFtpUpload : public QObject {
    Q_OBJECT
public:
    explicit TFtpUpload(QObject *parent = nullptr);
    ~TFtpUpload() override;

    // False (and nothing starts) while an upload runs. `kendtAftryk`: the
    // certificate or host key the user accepted for the server.
    bool start(const TFtpForbindelse &c, const QString &localFile, const QString &kendtAftryk = QString());
    // A connection test ("Test forbindelse"): logs in and lists the folder.
    bool startTest(const TFtpForbindelse &c, const QString &kendtAftryk = QString());
    // A folder tree: the files one after another, each on its own connection
    // into its server folder (made when missing). It stops at the first
    // failure or a cancel; `arrived` tells each file the server confirmed.
    bool startListe(const TFtpForbindelse &c, const QList<TFtpSpejlFil> &filer,
                    const QString &kendtAftryk = QString());
    bool busy() const { return m_busy; }
    QString currentFile() const { return m_file; }  // empty during a test
    // Asks the running upload to stop; it ends with TFtpFejl::Afbrudt.
    void cancel();

signals:
    void started(const QString &localFile);
    void status(const QString &line);
    // File `index` of the list given to startListe() is on the server.
    void arrived(int index);
    // After the last status line ("Disconnected.").
    void finished(const TFtpResultat &result, const QString &localFile);

private:
    void ended(const TFtpResultat &result);
    bool run(const TFtpForbindelse &c, const QString &localFile, const QString &kendtAftryk,
             const QList<TFtpSpejlFil> &filer = {});

    std::thread m_worker;
    std::atomic_bool m_cancel{false};
    bool m_busy = false;
    QString m_file;
};

} // namespace taglund
