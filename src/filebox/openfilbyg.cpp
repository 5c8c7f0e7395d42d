// The file box window's controls: tool bar and its menus, path tabs,
// function column, list with its context menu, the two bottom panels, and
// the commands with their shortcuts.
#include "core/text/paths.h"
#include "filebox/openfilform.h"
#include "filebox/treeliste.h"
#include "ui/flydelayout.h"
#include "ui/questions.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace taglund {

void Topenfilform::byg()
{
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);
    m_liste = new TFilListe(this, this);
    m_faner = new TStiFaner(this, this);
    // Actions are created here before the menus and the function column, because those look them
    // up by caption through handling().
    bygHandlinger();

    auto *bar = new QToolBar(this);
    // With a menu, MenuButtonPopup lets the arrow open the menu, while a click on the button
    // itself runs the clicked handler connected to it.
    auto knap = [&](QStyle::StandardPixmap icon, const QString &hint, QMenu *menu = nullptr) {
        auto *b = new QToolButton(bar);
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(hint);
        if (menu) {
            b->setMenu(menu);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        bar->addWidget(b);
        return b;
    };
    auto *infoMenu = new QMenu(this);
    infoMenu->addAction(handling(QStringLiteral("Drevinformation")));
    infoMenu->addAction(handling(QStringLiteral("Vis egenskaber")));
    infoMenu->addSeparator();
    infoMenu->addAction(handling(QStringLiteral("Åben i Stifinder")));
    connect(knap(QStyle::SP_MessageBoxInformation, QStringLiteral("Information: Filboksen"), infoMenu),
            &QToolButton::clicked, this, [this] {
                // The help callback is optional, so the button does nothing when it is not set.
                if (m_vaert.helpInfo)
                    m_vaert.helpInfo(QStringLiteral("Information"), QStringLiteral("Filboksen"));
            });
    m_drev = new QMenu(this);
    // The drive list is rebuilt each time the menu opens, so drives mounted after the box was
    // built still appear.
    connect(m_drev, &QMenu::aboutToShow, this, &Topenfilform::opdaterDrevMenu);
    connect(knap(QStyle::SP_DriveHDIcon, QStringLiteral("Knap: Opdater drev Menu: Vælg drev"), m_drev),
            &QToolButton::clicked, this, [this] {
                opdaterDrevMenu();
                // The menu opens at the window's top-left corner, mapped to screen coordinates.
                m_drev->popup(mapToGlobal(QPoint(0, 0)));
            });
    m_special = new QMenu(this);
    bygSpecialMenu();
    auto *special = knap(QStyle::SP_DirHomeIcon, QStringLiteral("Private og delte mapper"), m_special);
    // InstantPopup makes the whole button open the menu; this button has no click action of its
    // own.
    special->setPopupMode(QToolButton::InstantPopup);
    connect(knap(QStyle::SP_BrowserReload, QStringLiteral("Opdater strukturen til aktuelle struktur")),
            &QToolButton::clicked, this, [this] {
                if (m_vaert.vis)
                    m_vaert.vis();
                // reload is true because makeStruktur2 skips the folder already shown otherwise.
                funk->makeStruktur2(funk->Grundmappe, false, true);
            });
    // The three arrays are parallel and indexed 0 to 3 in the order first, back, forward, last,
    // the same order as the flags in historyButtons.
    const QStyle::StandardPixmap hi[] = {QStyle::SP_MediaSkipBackward, QStyle::SP_ArrowBack, QStyle::SP_ArrowForward,
                                         QStyle::SP_MediaSkipForward};
    const char *const hh[] = {"Gå til første mappe", "Gå til foregående mappe", "Gå til næste mappe",
                              "Gå til sidste mappe"};
    void (TMakeStrukturer::*steps[])() = {&TMakeStrukturer::mappeFirst, &TMakeStrukturer::mappeTilbage,
                                          &TMakeStrukturer::mappeFrem, &TMakeStrukturer::mappeLast};
    for (int i = 0; i < 4; ++i) {
        m_historik[i] = knap(hi[i], QString::fromUtf8(hh[i]));
        // The buttons start disabled and are enabled only by the history state.
        m_historik[i]->setEnabled(false);
        connect(m_historik[i], &QToolButton::clicked, funk, steps[i]);
    }
    top->addWidget(bar);

    m_faner->setExpanding(false);
    connect(m_faner, &QTabBar::tabBarClicked, this, [this](int i) {
        // A negative index means the click missed every tab.
        if (i < 0)
            return;
        // Choosing a tab adds its folder to the history.
        funk->makeStruktur2(faneMappe(i), true, true);
    });
    top->addWidget(m_faner);

    m_midt = new QHBoxLayout;
    m_funktioner = bygFunktioner();
    m_midt->addWidget(m_funktioner);
    m_liste->setHeaderHidden(true);
    // A name too long for the list keeps both its start and its extension.
    m_liste->setTextElideMode(Qt::ElideMiddle);
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *kontekst = new QMenu(this);
    // An empty caption stands for a separator in the context menu.
    const char *const punkter[] = {"Kopier", "Klip", "Sæt ind", "", "Slet", "Omdøb", "Slet permanent", "",
                                   "Marker alt", "Marker ingen", "Inverter", "", "Tøm papirkurv", "",
                                   "Upload mappe til server", "Upload fil til server"};
    for (const char *p : punkter)
        *p ? (void)kontekst->addAction(handling(QString::fromUtf8(p))) : (void)kontekst->addSeparator();
    connect(m_liste, &QWidget::customContextMenuRequested, this, [this, kontekst](const QPoint &p) {
        // A right-button press selects the entry under the mouse.
        const int before = m_kontrol->selected();
        // customContextMenuRequested gives a point in viewport coordinates, and that point is used
        // both to pick the entry and to place the menu.
        funk->getFocusFilDirectory(p.x(), p.y());
        // The info panel is refreshed only when the click changed the selection or when a folder
        // is selected.
        if (m_kontrol->selected() != before || funk->IsSelectedDirectory())
            funk->infoStruktur2();
        valgSkiftet();
        kontekst->popup(m_liste->viewport()->mapToGlobal(p));
    });
    connect(m_liste, &QTreeWidget::itemClicked, this, [this] { funk->infoStruktur2(); });
    connect(m_liste, &QTreeWidget::itemSelectionChanged, this, &Topenfilform::opdaterHandlinger);
    connect(m_liste, &QTreeWidget::itemDoubleClicked, this, [this] { dobbeltklik(); });
    connect(m_liste->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                // The entry that was being edited is handed on. RevertModelCache means the edit
                // was cancelled, and it is passed on as that flag.
                if (QTreeWidgetItem *it = m_liste->redigeret())
                    omdoebAfsluttet(it, hint == QAbstractItemDelegate::RevertModelCache);
            });
    // The filter is installed on both the list and its viewport, so eventFilter sees the events
    // sent to either of them.
    m_liste->installEventFilter(this);
    m_liste->viewport()->installEventFilter(this);
    m_midt->addWidget(m_liste, 1);
    top->addLayout(m_midt, 1);

    m_bund = new QStackedWidget(this);
    // Builds one bottom row. It is called twice: index 0 is a read-only name field with "Rediger",
    // and index 1 is an editable field with "Gem" that also saves on Return. The stacked widget
    // shows one of them at a time.
    auto panel = [this](QLineEdit *&felt, bool gem) {
        auto *w = new QWidget(m_bund);
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(QStringLiteral("Filnavn"), w);
        felt = new QLineEdit(w);
        felt->setReadOnly(!gem);
        felt->setAccessibleName(gem ? QStringLiteral("Gem som filnavn") : QStringLiteral("Filnavn"));
        label->setBuddy(felt);
        auto *luk = new QPushButton(QStringLiteral("Luk"), w);
        luk->setToolTip(QStringLiteral("Luk boksen"));
        connect(luk, &QPushButton::clicked, this, &QWidget::close);
        auto *handl = new QPushButton(gem ? QStringLiteral("Gem") : QStringLiteral("Rediger"), w);
        if (gem) {
            connect(handl, &QPushButton::clicked, this, &Topenfilform::gem);
            connect(felt, &QLineEdit::returnPressed, this, &Topenfilform::gem);
        } else {
            connect(handl, &QPushButton::clicked, this, &Topenfilform::rediger);
        }
        l->addWidget(label);
        l->addWidget(felt, 1);
        l->addWidget(luk);
        l->addWidget(handl);
        m_bund->addWidget(w);
    };
    panel(m_navnFelt, false);
    panel(m_gemFelt, true);
    top->addWidget(m_bund);
}

QWidget *Topenfilform::bygFunktioner()
{
    auto *kolonne = new QWidget(this);
    auto *lay = new QVBoxLayout(kolonne);
    lay->setContentsMargins(0, 0, 0, 0);
    auto gruppe = [&](const QString &titel, const QList<QAction *> &actions) {
        auto *g = new QGroupBox(titel, kolonne);
        // Three a row when there is room; a narrow box shows them on more
        // rows rather than taking the documents' width.
        auto *gl = new ui::TFlydeLayout(g, 2);
        gl->setContentsMargins(2, 2, 2, 2);
        gl->setPreferredPerRow(3);
        for (int i = 0; i < actions.size(); ++i) {
            auto *b = new QToolButton(g);
            b->setDefaultAction(actions[i]);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            gl->addWidget(b);
        }
        lay->addWidget(g);
    };
    // Captions must match those given to add in bygHandlinger exactly, since the lookup is by
    // caption.
    auto h = [this](const char *c) { return handling(QString::fromUtf8(c)); };
    gruppe(QStringLiteral("Funktioner"),
           {h("Udskriv filnavn"), h("Kør i program"), h("Vis billede"), h("Upload fil til server"),
            h("Upload mappe til server")});
    gruppe(QStringLiteral("Filboks funktioner"),
           {h("Kopier"), h("Klip"), h("Sæt ind"), h("Slet"), h("Omdøb"), h("Slet permanent"), h("Marker alt"),
            h("Marker ingen"), h("Inverter"), h("Ny mappe"), h("Ny tekstfil"), h("Filtype information")});
    auto mappeKnap = [this](const QString &caption, const QString &folder) {
        auto *a = new QAction(caption, this);
        // The folder path is captured by value when the column is built, so a later change to
        // m_vaert does not reach these buttons.
        connect(a, &QAction::triggered, this, [this, folder] { specialMappe(folder, false, true); });
        return a;
    };
    gruppe(QStringLiteral("Mapper"),
           {mappeKnap(QStringLiteral("Dokumenter"), m_vaert.dokumentdir),
            mappeKnap(QStringLiteral("Scripteksempler"), m_vaert.programdir + QStringLiteral("Scripteksempler")),
            mappeKnap(QStringLiteral("Klicheer"), m_vaert.klichedir)});
    gruppe(QStringLiteral("Det kreative"), {h("Html filmliste"), h("Html musikliste"), h("Html billedliste")});
    auto *aaben = new QToolButton(kolonne);
    aaben->setDefaultAction(h("Åben funktion"));
    auto *gemF = new QToolButton(kolonne);
    gemF->setDefaultAction(h("Gem funktion"));
    lay->addWidget(aaben);
    lay->addWidget(gemF);
    lay->addStretch(1);
    // A narrow box (docked beside the HTML panel) shows the buttons on more
    // rows and scrolls the column rather than cutting its groups off.
    auto *rulle = new QScrollArea(this);
    rulle->setWidget(kolonne);
    rulle->setWidgetResizable(true);
    rulle->setFrameShape(QFrame::NoFrame);
    rulle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The minimum width is the column's own minimum plus a vertical scroll bar, so the bar never
    // covers buttons; horizontal scrolling is switched off.
    rulle->setMinimumWidth(kolonne->minimumSizeHint().width() + rulle->verticalScrollBar()->sizeHint().width());
    rulle->setAccessibleName(QStringLiteral("Funktioner"));
    return rulle;
}

void Topenfilform::bygHandlinger()
{
    // Each command becomes an action that is filed in m_handlinger under its caption. After the
    // command runs, opdaterHandlinger refreshes which actions are enabled.
    auto add = [this](const QString &caption, const QKeySequence &key, std::function<void()> f,
                      const QString &hint = {}) {
        auto *a = new QAction(caption, this);
        if (!key.isEmpty())
            a->setShortcut(key);
        if (!hint.isEmpty())
            a->setToolTip(hint);
        // The box's keys act only while the focus is inside it: Del in the
        // editor never deletes a file, and Ctrl+M, D and R stay the editor's.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, [this, f] {
            f();
            opdaterHandlinger();
        });
        addAction(a);
        m_handlinger.insert(caption, a);
        return a;
    };
    add(QStringLiteral("Rediger"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] { rediger(); });
    // A selection made by a command reaches the engine as a user's does.
    add(QStringLiteral("Marker alt"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
        // 1, 2 and 3 follow the captions: mark all, mark none and invert.
        funk->SelectMapperFiler(1);
        listeValgSkiftet();
    });
    add(QStringLiteral("Marker ingen"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] {
        funk->SelectMapperFiler(2);
        listeValgSkiftet();
    });
    add(QStringLiteral("Inverter"), {}, [this] {
        funk->SelectMapperFiler(3);
        listeValgSkiftet();
    });
    add(QStringLiteral("Åben i Stifinder"), {}, [this] {
        if (m_vaert.aabnIStifinder)
            m_vaert.aabnIStifinder(funk->Grundmappe);
    });
    add(QStringLiteral("Ny mappe"), QKeySequence(Qt::CTRL | Qt::Key_M),
        [this] { nyMappeErOprettet = funk->NyMappe(funk->Grundmappe); });
    add(QStringLiteral("Ny tekstfil"), {}, [this] { nyTekstfil(); });
    add(QStringLiteral("Omdøb"), QKeySequence(Qt::Key_F2), [this] { funk->editSelected(); });
    QAction *sletA = add(QStringLiteral("Slet"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { this->slet(true); });
    // setShortcuts replaces the single key given above, so both Ctrl+D and Delete move the
    // selection to the trash.
    sletA->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::Key_Delete)});
    // false deletes the selection permanently instead of moving it to the trash.
    add(QStringLiteral("Slet permanent"), QKeySequence(Qt::SHIFT | Qt::Key_Delete), [this] { this->slet(false); });
    add(QStringLiteral("Mappeegenskaber"), {}, [this] { funk->showMappeInfo(); });
    add(QStringLiteral("Filegenskaber"), {}, [this] { funk->showFileInfo(funk->Filnavn); });
    add(QStringLiteral("Vis egenskaber"), {}, [this] {
        // The file's properties are shown when a file is chosen, and the folder's otherwise.
        funk->Filnavn.isEmpty() ? funk->showMappeInfo() : funk->showFileInfo(funk->Filnavn);
    });
    add(QStringLiteral("Drevinformation"), {}, [this] { funk->showDriveInfo(funk->Grundmappe); });
    add(QStringLiteral("Kopier"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { kopier(false); });
    add(QStringLiteral("Klip"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { kopier(true); });
    add(QStringLiteral("Sæt ind"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] { saetInd(); });
    // The trash is emptied after a confirmation, for the drive of the folder shown.
    add(QStringLiteral("Tøm papirkurv"), {}, [this] { funk->EmptyRecycleBin(true, funk->Grundmappe); });
    add(QStringLiteral("Kør i program"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        if (m_vaert.koerIProgram && !funk->Filnavn.isEmpty())
            m_vaert.koerIProgram(funk->Filnavn);
    });
    add(QStringLiteral("Vis billede"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] { visBillede(); });
    add(QStringLiteral("Upload fil til server"), {}, [this] {
        // The upload runs only when Filnavn names an existing file and an upload callback is set.
        if (m_vaert.uploadFil && QFileInfo(funk->Filnavn).isFile())
            m_vaert.uploadFil(funk->Filnavn);
    }, QStringLiteral("Upload fil til FTP server: Anvender aktuelle forbindelse"));
    add(QStringLiteral("Upload mappe til server"), {}, [this] {
        if (m_vaert.uploadMappe && funk->IsSelectedDirectory())
            m_vaert.uploadMappe(funk->Struktur2->rec(funk->Struktur2->selected()).mappe);
    }, QStringLiteral("Upload mappens filer, der er ændret siden sidste upload, til FTP server"));
    add(QStringLiteral("Åben funktion"), {}, [this] { aabenFunktion(); });
    add(QStringLiteral("Gem funktion"), {}, [this] { gemFunktion(); }, QStringLiteral("Aktiver gem dokument funktion"));
    add(QStringLiteral("Udskriv filnavn"), {}, [this] {
        if (!QFileInfo(funk->Filnavn).isFile()) {
            ui::showInfo(this, QStringLiteral("Der skal være valgt en fil!"));
            return;
        }
        if (m_vaert.udskrivFilnavn)
            m_vaert.udskrivFilnavn(fileNameOf(funk->Filnavn));
    }, QStringLiteral("Indsæt valgte filnavn i dokumentet"));
    add(QStringLiteral("Html filmliste"), {}, [this] { afspilningsliste(1); });
    add(QStringLiteral("Html musikliste"), {}, [this] { afspilningsliste(2); });
    add(QStringLiteral("Html billedliste"), {}, [this] { afspilningsliste(3); });
    add(QStringLiteral("Filtype information"), {}, [this] { filtypeInformation(); },
        QStringLiteral("Hvis der er information om valgte filtype vises den."));

    // Moving about by keys, as in a file manager.
    QAction *op = add(QStringLiteral("Overordnet mappe"), QKeySequence(Qt::Key_Backspace), [this] { gaaOp(); });
    // Backspace and Alt+Up both go to the parent folder.
    op->setShortcuts({QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::ALT | Qt::Key_Up)});
    add(QStringLiteral("Foregående mappe"), QKeySequence(Qt::ALT | Qt::Key_Left), [this] { funk->mappeTilbage(); });
    add(QStringLiteral("Næste mappe"), QKeySequence(Qt::ALT | Qt::Key_Right), [this] { funk->mappeFrem(); });
    add(QStringLiteral("Læs mappen igen"), QKeySequence(Qt::Key_F5),
        [this] { funk->makeStruktur2(funk->Grundmappe, false, true); });
}

void Topenfilform::gaaOp()
{
    const QString her = funk->Grundmappe;
    const QString op = TVarProp::parentOf(her);
    // At the root the parent is empty or equal to the folder, so nothing happens.
    if (op.isEmpty() || op == her || !QFileInfo(op).isDir())
        return;
    funk->makeStruktur2(op, true, true);
    // The folder just left is the one selected, so Enter goes back into it.
    for (int i = 0; i < m_kontrol->count(); ++i) {
        if (m_kontrol->rec(i).erMappe() && m_kontrol->rec(i).mappe == her) {
            m_kontrol->selectOnly(i);
            m_liste->scrollToItem(m_liste->topLevelItem(i));
            funk->infoStruktur2();
            break;
        }
    }
}

// Index 0 of m_midt puts the column left of the list and index 1 puts it to the right. For
// example, a column at 0 asked to go right is taken out and inserted at 1, after the list.
void Topenfilform::setFunktionerTilHoejre(bool hoejre)
{
    // Before byg has run there is nothing to move.
    if (!m_midt || !m_funktioner)
        return;
    const int nu = m_midt->indexOf(m_funktioner);
    const int skal = hoejre ? 1 : 0;
    if (nu == skal)
        return;
    m_midt->removeWidget(m_funktioner);
    m_midt->insertWidget(skal, m_funktioner);
}

void Topenfilform::opdaterDrevMenu()
{
    // clear deletes the actions the menu owns, so the old drive entries do not pile up.
    m_drev->clear();
    for (const TDrevPunkt &d : funk->makeDrevTekstMenu()) {
        QAction *a = m_drev->addAction(d.caption);
        // Each action keeps its own root by value.
        connect(a, &QAction::triggered, this, [this, root = d.root] { funk->drevTekstKlik(root); });
    }
}

void Topenfilform::bygSpecialMenu()
{
    m_seneste = m_special->addMenu(QStringLiteral("Seneste mapper"));
    connect(m_seneste, &QMenu::aboutToShow, this, [this] {
        m_seneste->clear();
        const QStringList mapper = m_vaert.senesteMapper ? m_vaert.senesteMapper() : QStringList();
        // The first entry is a disabled heading that says whether any folders are listed.
        m_seneste->addAction(mapper.isEmpty() ? QStringLiteral("Ingen mapper") : QStringLiteral("Mapper"))->setEnabled(false);
        for (const QString &m : mapper)
            connect(m_seneste->addAction(m), &QAction::triggered, this, [this, m] { visMappe(m); });
    });
    connect(m_special->addAction(QStringLiteral("Indsæt i Seneste mapper")), &QAction::triggered, this, [this] {
        if (m_vaert.indsaetSenesteMappe)
            m_vaert.indsaetSenesteMappe(funk->Grundmappe);
    });
    // folder is called when the entry is chosen, not when the menu is built, so each path is
    // worked out at that moment.
    auto punkt = [this](QMenu *m, const QString &caption, std::function<QString()> folder, bool historik, bool reload) {
        connect(m->addAction(caption), &QAction::triggered, this,
                [this, folder, historik, reload] { specialMappe(folder(), historik, reload); });
    };
    punkt(m_special, QStringLiteral("OneDrive"), [this] {
        const QString f = TVarProp::join(QDir::homePath(), QStringLiteral("OneDrive"));
        if (QFileInfo(f).isDir())
            return f;
        ui::showInfo(this, QStringLiteral("Mappen blev ikke fundet."));
        // When no OneDrive folder exists, the user is told and an empty path is returned.
        return QString();
    }, true, true);
    punkt(m_special, QStringLiteral("Skrivebord"), [this] { return funk->GetMyDesktop(); }, false, true);
    punkt(m_special, QStringLiteral("Dokumenter"), [this] { return funk->GetMyDocuments(); }, true, true);
    punkt(m_special, QStringLiteral("Billeder"), [this] { return funk->GetMyPictures(); }, false, true);
    punkt(m_special, QStringLiteral("Musik"), [this] { return funk->GetMyMusic(); }, false, true);
    punkt(m_special, QStringLiteral("Videoer"), [this] { return funk->GetMyVideo(); }, false, true);
    punkt(m_special, QStringLiteral("Favoritter"), [this] { return funk->GetMyFavorit(); }, true, false);
    punkt(m_special, QStringLiteral("Kontakter"), [this] { return funk->GetMyKontakter(funk->Brugernavn); }, true, false);
    punkt(m_special, QStringLiteral("Overførsler"), [this] { return funk->GetMyDownLoad(funk->Brugernavn); }, true, false);
    punkt(m_special, QStringLiteral("Startmenu"), [this] { return funk->GetStartMenuPrograms(); }, true, false);
    punkt(m_special, QStringLiteral("AppData"), [this] { return funk->GetMyApp(); }, true, false);
    QMenu *delte = m_special->addMenu(QStringLiteral("Delte mapper"));
    punkt(delte, QStringLiteral("Dokumenter"), [this] { return funk->GetCommonDocuments(); }, false, true);
    punkt(delte, QStringLiteral("Billeder"), [this] { return funk->GetCommonPictures(); }, false, true);
    punkt(delte, QStringLiteral("Musik"), [this] { return funk->GetCommonMusic(); }, false, true);
    punkt(delte, QStringLiteral("Videoer"), [this] { return funk->GetCommonVideo(); }, false, true);
}

void Topenfilform::nyTekstfil()
{
    // The host gives the list as pairs of a name and an extension; with no callback set the list
    // is empty.
    const QList<QPair<QString, QString>> typer = m_vaert.filtyper ? m_vaert.filtyper() : QList<QPair<QString, QString>>();
    QDialog box(this);
    box.setWindowTitle(QStringLiteral("Skab en tekstfil af valgte type"));
    auto *lay = new QVBoxLayout(&box);
    auto *liste = new QListWidget(&box);
    liste->setAccessibleName(QStringLiteral("Dokument type"));
    for (const auto &t : typer)
        liste->addItem(t.first + QStringLiteral(" (") + t.second + u')');
    if (liste->count())
        liste->setCurrentRow(0);
    lay->addWidget(liste);
    auto *knapper = new QDialogButtonBox(&box);
    knapper->addButton(QStringLiteral("Skab tekstfil"), QDialogButtonBox::AcceptRole);
    knapper->addButton(QStringLiteral("Annuller"), QDialogButtonBox::RejectRole);
    connect(knapper, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    connect(liste, &QListWidget::itemDoubleClicked, &box, &QDialog::accept);
    lay->addWidget(knapper);
    // A cancelled box, or one with no row chosen, creates nothing.
    if (box.exec() != QDialog::Accepted || liste->currentRow() < 0)
        return;
    const auto &t = typer[liste->currentRow()];
    // The file name is the name plus the extension without its first character; for example
    // ("Side", "*.html") gives "Side.html". Type 0 writes the template for that extension, and on
    // success the new entry is opened for renaming.
    if (funk->SkrivTekstfil(t.first + t.second.mid(1), 0))
        funk->editSelected();
}

} // namespace taglund
