#pragma once
#include "filebox/prehandlinger.h"

namespace taglund {

// The property window for a file, a folder and a drive: the texts are made
// here, the window (TEgenskabForm, or a stand-in) only shows them.
class TFilMappeInfo : public TPrehandlinger {
    Q_OBJECT
public:
    explicit TFilMappeInfo(QObject *parent = nullptr);
    ~TFilMappeInfo() override;

    // Takes no ownership. Without one the engine makes the real window on first use.
    void setEgenskabsVisning(TEgenskabsVisning *v) { m_visning = v; }
    // The folder of the "_ikon.ico" files (ends with a separator).
    void setIkonDir(const QString &dir) { m_ikonDir = dir; }
    QString ikonDir() const { return m_ikonDir; }

    void showFileInfo(const QString &aFilename);
    void showMappeInfo();
    void showDriveInfo(const QString &aDriveTekst);
    // "Anvend": the read-only attribute is the owner's write permission; a
    // hidden file is one whose name begins with a dot, so hiding and showing
    // rename the file (after asking; refused when the new name is taken).
    // `nytNavn` receives the file's path afterwards.
    bool anvendFilAttributter(const QString &aFilename, bool skrivebeskyttet, bool skjult,
                              QString *nytNavn = nullptr);
    // As above, leaving the file hidden or shown as it is.
    bool anvendFilAttributter(const QString &aFilename, bool skrivebeskyttet);
    // The name a file gets when it is hidden or shown ("" when it cannot be shown).
    static QString skjultNavn(const QString &name, bool skjult);

    // The texts, without any window, for the window and for tests.
    static QString filTypeTekst(const QString &extS);
    static QString ikonFil(const QString &ikonDir, const QString &extS);
    static QString drevTypeTekst(int kind);
    static bool filEgenskaber(const QString &path, const QString &ikonDir, TFilEgenskaber &e);
    static bool drevEgenskaber(const QString &path, TDrevEgenskaber &e);
    static QString indeholderTekst(qint64 filer, qint64 mapper);
    // The used share in whole percent; a drive without capacity is full.
    static int brugtProcent(qint64 capacity, qint64 free);

protected:
    TEgenskabsVisning *visning();

private:
    TEgenskabsVisning *m_visning = nullptr;
    std::unique_ptr<TEgenskabsVisning> m_egen;
    QString m_ikonDir;
    quint64 m_mappeTaelling = 0;   // the folder count that owns the window
};

} // namespace taglund
