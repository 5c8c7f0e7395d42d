#pragma once
#include "generators/musikfilm.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace taglund {

class TProgramHost;

// The box "Musik og film": a list name, the type, a base folder per type,
// the URL and title lists collected below it, and "Udskriv hjemmeside",
// which asks for the page (`udskriv`); opening the new document and writing
// into it is the command object's.
class TMusikFilmForm : public QDialog {
    Q_OBJECT
public:
    explicit TMusikFilmForm(TProgramHost *host, QWidget *parent = nullptr);

    // Picks a folder: parent, title, start folder; empty when cancelled.
    using MappeVaelger = std::function<QString(QWidget *, const QString &, const QString &)>;
    static MappeVaelger &mappeVaelger();
    // Picks existing files: parent, title, start folder; empty when cancelled.
    using FilerVaelger = std::function<QStringList(QWidget *, const QString &, const QString &)>;
    static FilerVaelger &filerVaelger();

    void laes(const QString &path);
    bool gem(const QString &path, QString *error = nullptr) const;

    bool video() const;
    QString listeNavn() const;
    QString grundmappe() const;  // the current type's
    const TMusikFilmListe &liste() const { return m_liste; }

    QLineEdit *navnFelt = nullptr;          // "Listens navn"
    QButtonGroup *typeGroup = nullptr;      // 0 Audio, 1 Video
    QLabel *mappeEtiket = nullptr;          // "Musikmappe" / "Filmmappe"
    QLineEdit *mappeFelt = nullptr;
    QPushButton *mappeKnap = nullptr;       // "Vælg mappe"
    QPushButton *vaelgKnap = nullptr;       // "Vælg musik" / "Vælg film"
    QPushButton *nyListeKnap = nullptr;     // "Opret ny liste"
    QListWidget *urlListe = nullptr;        // "Urlliste"
    QListWidget *titelListe = nullptr;      // "Titelliste"
    QPushButton *udskrivKnap = nullptr;     // "Udskriv hjemmeside"
    QPushButton *infoKnap = nullptr;        // "Information"
    QToolButton *elementKnap = nullptr;     // the audio or video element's help
    QStatusBar *statuslinje = nullptr;

signals:
    void udskriv();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void opdaterType();
    void vaelgMappe();
    void vaelgFiler();
    void fjernAktuelle();
    void nyListe();
    void visListe();

    TProgramHost *m_host;
    TMusikFilmListe m_liste;
    QString m_musikMappe, m_filmMappe;
    bool m_rydVedKlik = true;  // the name field's start text goes on the first click
};

} // namespace taglund
