#pragma once
#include "filebox/handlinger.h"

#include <QStringList>
#include <QTabBar>
#include <QTreeWidget>
#include <QWidget>
#include <functional>

class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace taglund {

class Topenfilform;
class TTreeListe;

// What the file box asks of the program. Any of these may be left empty.
struct TFilboksVaert {
    std::function<void(const QString &path)> openDokument;   // open by type
    std::function<void(const QString &path)> koerIProgram;   // the desktop shell's "open"
    std::function<void(const QString &folder)> aabnIStifinder;
    std::function<void(const QString &structure, const QString &entry)> helpInfo;
    std::function<void(const QString &text)> status;           // the status line's hint text
    // Saves the active document under a full path (the main window's GemSom).
    std::function<void(const QString &path)> gemSom;
    // The active document's file name ("" when untitled, null when none is open).
    std::function<bool(QString *filnavn)> aktivtDokument;
    std::function<void(const QString &name)> udskrivFilnavn;
    // "Upload fil til server" with the current connection (unset: no FTP upload).
    std::function<void(const QString &path)> uploadFil;
    // "Upload mappe til server": the selected folder's changed files.
    std::function<void(const QString &folder)> uploadMappe;
    std::function<QStringList()> senesteMapper;
    std::function<void(const QString &folder)> indsaetSenesteMappe;
    // The ticked file types as name and pattern, for "Ny tekstfil".
    std::function<QList<QPair<QString, QString>>()> filtyper;
    // Shows the box (docked or floating, as the main window places it).
    std::function<void()> vis;
    QString programdir;   // ends with a separator
    QString dokumentdir;
    QString klichedir;
};

// The folder list: in-place renaming, drags inside the box and drops from
// the desktop's file manager.
class TFilListe : public QTreeWidget {
    Q_OBJECT
public:
    TFilListe(Topenfilform *box, QWidget *parent);

    // The entry whose text is being edited in place (null when none is).
    QTreeWidgetItem *redigeret() const { return itemFromIndex(m_redigeret); }
    bool redigerer() const { return state() == EditingState; }

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    // The selection a user makes with keys or the mouse reaches the engine
    // at once; selections the engine makes itself are its own.
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    template <typename F> void brugerInput(F base);

    Topenfilform *m_box;
    QPersistentModelIndex m_redigeret;
    int m_valgSkift = 0;
};

// The path tabs; a drop on a tab pastes into that tab's folder.
class TStiFaner : public QTabBar {
    Q_OBJECT
public:
    TStiFaner(Topenfilform *box, QWidget *parent);

protected:
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    Topenfilform *m_box;
};

// "Filboksen": the file box engine's window. Open mode ("Åben dokument")
// or save mode ("Gem dokument"), docked into the main window or floating.
class Topenfilform : public QWidget {
    Q_OBJECT
public:
    Topenfilform(const TFilboksVaert &vaert, const QString &optdir, const QString &brugernavn, QWidget *parent);
    ~Topenfilform() override;

    THandlinger *funk = nullptr;
    int boxType = 0;
    QString optFilnavn;
    bool indlejret = true;
    bool synlig = false;
    // What may be done to the selection, read from the engine whenever asked:
    // the list's selection has one owner, so no copy of it can go stale.
    bool mayCopy() const { return funk->canCopy(); }
    bool mayDoIt() const { return funk->canDoIt(); }
    QString sourceDir;
    QString destDir;
    QStringList stiArray;
    bool nyMappeErOprettet = false;
    QString OldNodeTekst;
    QString Filnavnet;
    bool opstart = true;
    QSize gemtStoerrelse{400, 508};
    QPoint gemtPlacering{20, 20};

    // Writes "opentekstfil.txt" with `synlig` as given.
    bool gemIndstillinger(bool erSynlig);
    // The first show lists Grundmappe with history and reload.
    void foersteVisning();

    // Calls from the main window.
    void skiftDir(const QString &path);
    void visMappe(const QString &folder);       // a recent folder
    void visFilsMappe(const QString &path);     // after a recent file opened
    void efterGemSom();
    // The active document has no file: the name fields propose one.
    void visUnavngivet(const QString &docExt);
    // "Gem funktion" and the save-as command: save mode for the active document.
    void gemFunktion();
    void aabenFunktion();
    void gem();

    QAction *handling(const QString &caption) const;
    void opdaterHandlinger();
    TFilListe *liste() const { return m_liste; }
    TStiFaner *faner() const { return m_faner; }
    QLineEdit *navnFelt() const { return m_navnFelt; }
    QLineEdit *gemFelt() const { return m_gemFelt; }
    QMenu *specialMenu() const { return m_special; }
    QMenu *drevMenu() const { return m_drev; }

    // Drags and drops, used by the list and the tabs.
    void startTraek();
    bool accepterTraek(const QDropEvent *e) const;
    void slipPaaListe(const QPoint &viewportPos, const QMimeData *data);
    void slipPaaFane(int tab, const QMimeData *data);
    void slipUdefra(const QStringList &paths);
    QString faneMappe(int tab) const;

    void rapport(const QString &prefix, int antal);

    // The user changed the list's selection: the engine's file and folder
    // follow it, and so does everything shown from them.
    void listeValgSkiftet();
    // How many times the engine has told of a new folder or selection.
    int mappeSkift() const { return m_mappeSkift; }
    // Enter in the list (not while a name is edited): open or enter.
    void dobbeltklik();
    // The function column stands right of the list (docked on the right).
    void setFunktionerTilHoejre(bool hoejre);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

signals:
    void lukket();
    // The path tabs were refreshed: the find box takes the selection folder.
    void bibmappeSkiftet(const QString &bibmappe);

private:
    void byg();
    QWidget *bygFunktioner();
    void bygHandlinger();
    void bygSpecialMenu();
    void opdaterDrevMenu();
    void laesIndstillinger();
    void mappeSkiftet(const QString &gDir);
    void opdaterFaner();
    void valgSkiftet();
    void rediger();
    // The box's own keys act while the focus is inside it, before any key
    // of the main window: the one whose action it is handles it.
    bool boksTast(QKeyEvent *k);
    QAction *tastHandling(const QKeyEvent *k) const;
    void gaaOp();
    void openDokument(const QString &path);
    void slet(bool tilPapirkurv);
    void saetInd();
    void kopier(bool klip);
    void nyTekstfil();
    void afspilningsliste(int type);
    void filtypeInformation();
    void visBillede();
    void omdoebAfsluttet(QTreeWidgetItem *item, bool annulleret);
    void specialMappe(const QString &folder, bool historik, bool reload);
    void gemMode(bool gem);

    TFilboksVaert m_vaert;
    TFilListe *m_liste = nullptr;
    TTreeListe *m_kontrol = nullptr;
    TStiFaner *m_faner = nullptr;
    QMenu *m_drev = nullptr;
    QMenu *m_special = nullptr;
    QMenu *m_seneste = nullptr;
    QToolButton *m_historik[4] = {};
    QStackedWidget *m_bund = nullptr;
    QLineEdit *m_navnFelt = nullptr;
    QLineEdit *m_gemFelt = nullptr;
    QHash<QString, QAction *> m_handlinger;
    QWidget *m_funktioner = nullptr;
    QHBoxLayout *m_midt = nullptr;
    int m_mappeSkift = 0;
};

} // namespace taglund
