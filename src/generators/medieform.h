#pragma once
#include "generators/medieskriver.h"

#include <QDialog>
#include <QList>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace taglund {

class TProgramHost;

// The media box "Multimedie": the element, the wrappers, one column of
// attributes per element, the file button and "Udskriv", which asks for a
// write (`udskriv`); the writing itself is its command object's.
class Tmedieform : public QDialog {
    Q_OBJECT
public:
    explicit Tmedieform(TProgramHost *host, QWidget *parent = nullptr);

    // Picks an existing file to open: parent, title, start folder; empty
    // when cancelled. A file dialog unless replaced.
    using FilVaelger = std::function<QString(QWidget *, const QString &, const QString &)>;
    static FilVaelger &filVaelger();

    TMedieValg valg() const;
    void setValg(const TMedieValg &v);
    void laes(const QString &path);
    bool gem(const QString &path, QString *error = nullptr) const;
    // Where the file dialog starts: the active document's folder.
    QString startMappe() const;

    struct Kolonne {
        QGroupBox *boks = nullptr;
        QLineEdit *fil = nullptr;
        QLineEdit *bredde = nullptr;
        QLineEdit *hoejde = nullptr;
        QCheckBox *src = nullptr;
        QCheckBox *controls = nullptr;
        QCheckBox *autoplay = nullptr;
        QCheckBox *loop = nullptr;
        QCheckBox *muted = nullptr;
        QCheckBox *preload = nullptr;
        QListWidget *preloadListe = nullptr;
        QCheckBox *width = nullptr;
        QCheckBox *height = nullptr;
        QCheckBox *poster = nullptr;
        QLineEdit *posterFil = nullptr;
        QCheckBox *posterHent = nullptr;   // "Hent filnavn": the file button fills the poster field
        QCheckBox *alt = nullptr;
        QCheckBox *title = nullptr;
        QString valgtSti;
        QString posterValgtSti;
    };

    QButtonGroup *elementGroup = nullptr;     // ids TMedieElement
    QList<QCheckBox *> omgivendeChecks;       // in the order of medieOmgivende()
    Kolonne kolonner[3];                      // audio, video, img
    QPushButton *elementInfoKnap = nullptr;   // "Information: audio"
    QPushButton *hentKnap = nullptr;          // "Hent filnavn: audio"
    QCheckBox *medStiCheck = nullptr;         // "Filnavn med sti"
    QPushButton *udskrivKnap = nullptr;

signals:
    void udskriv();

private:
    QGroupBox *lavKolonne(TMedieElement e);
    // A small information button opening the entry in "Html5".
    QToolButton *html5Knap(QWidget *where, const QString &entry);
    void opdaterKnapper();
    void hentFilnavn();
    QString valgtElement() const;

    TProgramHost *m_host;
};

} // namespace taglund
