#pragma once
#include "core/subsystem.h"
#include "ftp/ftpforbindelse.h"
#include "ftp/ftpspejl.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

namespace taglund {

class TFtpBar;
class TFtpEgenskaberForm;
class TFtpUpload;
class TProgramHost;
struct TFtpResultat;

// FTP upload: the current connection (read from "ftpegenskaber.txt" at
// start, written at shutdown), the settings box "FTP egenskaber" (made on
// first use), the FTP bar of every document window (shown while
// "visFtpFunktioner" is on) and the one upload that may run at a time. A
// finished upload says so in the status bar; a server whose certificate or
// host key is unknown is shown with its fingerprint for the user to accept,
// once or for good; quitting while an upload runs asks first.
class TFtpKommandoer : public QObject, public TSubsystem {
    Q_OBJECT
public:
    TFtpKommandoer(TProgramHost *host, QObject *parent = nullptr);
    ~TFtpKommandoer() override;

    // "Upload fil til server" of a document window: the named document
    // itself, saved first when it is modified (after asking); an untitled
    // document is saved and uploaded on the next click.
    void uploadDocument(Twinform *w);
    // Uploads a file (the file box's current file) if it exists; the status
    // goes to the active document's information field.
    void uploadFile(const QString &path);
    // The file box's "Upload mappe til server": every file below `folder`
    // changed since its last upload goes to the same place below the
    // connection's folder, sub-folders made as needed. "ftpspejl.txt"
    // records each file the server confirmed, as it arrives.
    void uploadMappe(const QString &folder);
    // "Sæt ftp egenskaber": the box modally; "Anvend" writes the settings file.
    bool saetEgenskaber();
    // Shows or hides the FTP bar of every open document window.
    void setBarsShown(bool on);
    // Stops the running upload or connection test.
    void afbryd();
    // "Test forbindelse": logs in with `c` and reports what the folder holds.
    void testForbindelse(const TFtpForbindelse &c);

    bool busy() const;
    TFtpForbindelse forbindelse() const;
    TFtpEgenskaberForm *egenskaberForm();  // made on first use
    TFtpBar *barOf(Twinform *w) const;
    TFtpUpload *upload() const { return m_upload; }
    // Writes "ftpegenskaber.txt" (the shutdown step).
    bool gemEgenskaber();

    void start() override;
    void decorateWindow(Twinform *w) override;
    void documentActivated(Twinform *w) override;
    void documentSaved(Twinform *w) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void uploadTo(const QString &path, Twinform *target);
    // Starts the job once more with the fingerprint the user accepted.
    bool startJob(const TFtpForbindelse &c, const QString &path);
    bool startListe(const TFtpForbindelse &c, const QList<TFtpSpejlFil> &filer);
    void onArrived(int index);
    void mappeFaerdig(const TFtpResultat &r, bool noDocuments);
    QString kendtAftryk(const QString &server) const;
    bool acceptIdentity(const TFtpResultat &r);
    void onStatus(const QString &line);
    void onFinished(const TFtpResultat &r);
    void updateButtons();
    bool askForSettings();

    TProgramHost *m_host;
    TFtpEgenskaber m_egenskaber;  // while the box is not made
    QPointer<TFtpEgenskaberForm> m_box;
    TFtpUpload *m_upload;
    QList<QPointer<TFtpBar>> m_bars;
    QPointer<TFtpBar> m_target;   // where the running upload reports
    // The running job, to be tried again once the user accepts the server.
    TFtpForbindelse m_jobForbindelse;
    QString m_jobFile;            // empty: a connection test
    QList<TFtpSpejlFil> m_jobListe;  // a folder tree: the files still to go
    QString m_jobMappe;
    int m_jobAntal = 0;           // files the folder's upload began with
    int m_jobOppe = 0;            // of those, confirmed by the server
    TFtpSpejlRegister m_register;
    QString m_registerFejl;       // the record could not be written
    QString m_pendingSave;        // saved while another upload ran: goes next
    QHash<QString, QString> m_acceptedOnce;  // server -> fingerprint, for this run
    bool m_lukker = false;        // the program is closing: a cancelled upload says nothing
};

} // namespace taglund
