/*
 * Builds and runs the "Musik og film" dialog. The constructor lays out the name, type, folder,
 * button and list rows. opdaterType relabels the folder and pick controls for the checked type
 * each time the type changes. The dialog keeps one base folder per type and one TMusikFilmListe;
 * file picks add to that list through tilfoejFiler, and visListe redraws both list widgets from
 * it, so the widgets only show the data. Folder and file pickers go through static std::function
 * objects that can be replaced. laes and gem move the size and both folders to and from the
 * settings file, while "Udskriv hjemmeside" only emits udskriv.
 */
#include "generators/musikfilmform.h"
#include "core/programhost.h"
#include "generators/kommandoknap.h"
#include "generators/skemaform.h"
#include "ui/controls.h"
#include "ui/questions.h"

#include <QAction>
#include <QButtonGroup>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace taglund {

namespace {

void hint(QWidget *w, const QString &h)
{
    w->setToolTip(h);
    w->setStatusTip(h);
}

} // namespace

TMusikFilmForm::MappeVaelger &TMusikFilmForm::mappeVaelger()
{
    // Returned by reference, so it can be replaced; vaelgMappe makes every folder pick through it.
    static MappeVaelger f = [](QWidget *parent, const QString &title, const QString &folder) {
        return QFileDialog::getExistingDirectory(parent, title, folder);
    };
    return f;
}

TMusikFilmForm::FilerVaelger &TMusikFilmForm::filerVaelger()
{
    // The same for file picks, which vaelgFiler makes; the default dialog allows several files and
    // shows all of them.
    static FilerVaelger f = [](QWidget *parent, const QString &title, const QString &folder) {
        return QFileDialog::getOpenFileNames(parent, title, folder, QStringLiteral("Alle filer (*)"));
    };
    return f;
}

TMusikFilmForm::TMusikFilmForm(TProgramHost *host, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_host(host)
{
    setWindowTitle(QStringLiteral("Musik og film"));
    auto *top = new QVBoxLayout(this);

    auto *navnRad = new QHBoxLayout;
    // This start text is cleared by the first mouse press in the field (see eventFilter).
    navnFelt = new QLineEdit(QStringLiteral("Afspilningsdliste"), this);
    navnFelt->setAccessibleName(QStringLiteral("Listens navn"));
    navnFelt->installEventFilter(this);
    navnRad->addWidget(feltEtiket(QStringLiteral("Listens navn"), navnFelt, this));
    navnRad->addWidget(navnFelt, 1);
    top->addLayout(navnRad);

    auto *typeBoks = new QGroupBox(QStringLiteral("Type"), this);
    auto *tl = new QHBoxLayout(typeBoks);
    typeGroup = new QButtonGroup(this);
    const char *const typer[] = {"Audio", "Video"};
    for (int i = 0; i < 2; ++i) {
        auto *r = new QRadioButton(QString::fromLatin1(typer[i]), typeBoks);
        // Button id 1 is what video() tests for, so the order of typer fixes which button means
        // Video.
        typeGroup->addButton(r, i);
        tl->addWidget(r);
    }
    // Audio starts checked, so video() and grundmappe() have a type before the first opdaterType
    // call.
    typeGroup->button(0)->setChecked(true);
    elementKnap = infoButton(typeBoks, QStringLiteral("Information om Audio-koden"));
    connect(elementKnap, &QToolButton::clicked, this,
            [this] { m_host->HelpInfo(QStringLiteral("Html5"), video() ? QStringLiteral("video") : QStringLiteral("audio")); });
    tl->addWidget(elementKnap);
    tl->addStretch(1);
    top->addWidget(typeBoks);

    auto *mappeRad = new QHBoxLayout;
    mappeFelt = new QLineEdit(this);
    mappeFelt->setReadOnly(true);
    mappeEtiket = feltEtiket(QStringLiteral("Musikmappe"), mappeFelt, this);
    mappeKnap = ui::namedButton(QStringLiteral("Vælg mappe"), this);
    connect(mappeKnap, &QPushButton::clicked, this, &TMusikFilmForm::vaelgMappe);
    mappeRad->addWidget(mappeEtiket);
    mappeRad->addWidget(mappeFelt, 1);
    mappeRad->addWidget(mappeKnap);
    top->addLayout(mappeRad);

    auto *knapRad = new QHBoxLayout;
    vaelgKnap = ui::namedButton(QStringLiteral("Vælg musik"), this);
    connect(vaelgKnap, &QPushButton::clicked, this, &TMusikFilmForm::vaelgFiler);
    nyListeKnap = ui::namedButton(QStringLiteral("Opret ny liste"), this);
    connect(nyListeKnap, &QPushButton::clicked, this, &TMusikFilmForm::nyListe);
    knapRad->addWidget(vaelgKnap);
    knapRad->addWidget(nyListeKnap);
    knapRad->addStretch(1);
    top->addLayout(knapRad);

    auto *lister = new QGridLayout;
    urlListe = new QListWidget(this);
    titelListe = new QListWidget(this);
    const QString listeNavne[] = {QStringLiteral("Urlliste"), QStringLiteral("Titelliste")};
    QListWidget *const listeW[] = {urlListe, titelListe};
    for (int i = 0; i < 2; ++i) {
        QListWidget *l = listeW[i];
        l->setAccessibleName(listeNavne[i]);
        lister->addWidget(feltEtiket(listeNavne[i], l, this), 0, i);
        lister->addWidget(l, 1, i);
        l->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto *fjern = new QAction(QStringLiteral("Fjern aktuelle musikstykke"), l);
        connect(fjern, &QAction::triggered, this, &TMusikFilmForm::fjernAktuelle);
        l->addAction(fjern);
        // Entry i of one list belongs to entry i of the other.
        QListWidget *anden = listeW[1 - i];
        // The check stops the two connections from re-setting each other: a row change in one list
        // moves the other only when its row differs.
        connect(l, &QListWidget::currentRowChanged, anden, [anden](int r) {
            if (anden->currentRow() != r)
                anden->setCurrentRow(r);
        });
    }
    top->addLayout(lister, 1);

    auto *bund = new QHBoxLayout;
    infoKnap = ui::namedButton(QStringLiteral("Information"), this);
    connect(infoKnap, &QPushButton::clicked, this,
            [this] { m_host->HelpInfo(QStringLiteral("Information"), QStringLiteral("Musik og film")); });
    udskrivKnap = ui::namedButton(QStringLiteral("Udskriv hjemmeside"), this);
    connect(udskrivKnap, &QPushButton::clicked, this, &TMusikFilmForm::udskriv);
    bund->addWidget(infoKnap);
    bund->addStretch(1);
    bund->addWidget(udskrivKnap);
    top->addLayout(bund);

    statuslinje = new QStatusBar(this);
    statuslinje->setSizeGripEnabled(false);
    top->addWidget(statuslinje);

    // idToggled fires for both the button turned off and the one turned on; acting only on the
    // "on" call makes a switch run opdaterType once.
    connect(typeGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            opdaterType();
    });
    // Both folders start at the user's defaults until laes loads stored ones.
    m_musikMappe = standardMusikFilmMappe(false);
    m_filmMappe = standardMusikFilmMappe(true);
    opdaterType();
    resize(576, 553);
}

bool TMusikFilmForm::event(QEvent *e)
{
    // The long hint of the control under the mouse goes to the box's own line.
    if (e->type() == QEvent::StatusTip) {
        // Returning true marks the tip as handled by this dialog.
        statuslinje->showMessage(static_cast<QStatusTipEvent *>(e)->tip());
        return true;
    }
    return QDialog::event(e);
}

bool TMusikFilmForm::eventFilter(QObject *o, QEvent *e)
{
    // Only the first press after construction or nyListe clears the name. The press then continues
    // to the base handler, so the field still gets focus and the caret.
    if (o == navnFelt && e->type() == QEvent::MouseButtonPress && m_rydVedKlik) {
        m_rydVedKlik = false;
        navnFelt->clear();
    }
    return QDialog::eventFilter(o, e);
}

bool TMusikFilmForm::video() const
{
    // checkedId is -1 when no button is checked, which counts as audio here.
    return typeGroup->checkedId() == 1;
}

QString TMusikFilmForm::listeNavn() const
{
    return navnFelt->text();
}

QString TMusikFilmForm::grundmappe() const
{
    return video() ? m_filmMappe : m_musikMappe;
}

void TMusikFilmForm::opdaterType()
{
    const bool v = video();
    mappeEtiket->setText(v ? QStringLiteral("Filmmappe") : QStringLiteral("Musikmappe"));
    mappeFelt->setAccessibleName(mappeEtiket->text());
    vaelgKnap->setText(v ? QStringLiteral("Vælg film") : QStringLiteral("Vælg musik"));
    vaelgKnap->setAccessibleName(vaelgKnap->text());
    hint(vaelgKnap, v ? QStringLiteral("Vælg film ud fra grundmappen") : QStringLiteral("Vælg musik ud fra grundmappen"));
    hint(mappeKnap, v ? QStringLiteral("Vælg grundmappe for alle film der skal med i afspilningslisten")
                      : QStringLiteral("Vælg grundmappe for alt musik der skal med i afspilningslisten"));
    const QString h = v ? QStringLiteral("Information om Video-koden") : QStringLiteral("Information om Audio-koden");
    hint(elementKnap, h);
    elementKnap->setAccessibleName(h);
    // The folder field shows the current type's folder, so switching the type swaps between the
    // two stored folders.
    mappeFelt->setText(grundmappe());
    hint(mappeFelt, grundmappe());
}

void TMusikFilmForm::vaelgMappe()
{
    const bool v = video();
    const QString valgt = mappeVaelger()(this, v ? QStringLiteral("Vælg filmmappe") : QStringLiteral("Vælg musikmappe"),
                                         grundmappe());
    // A cancelled pick leaves both folders unchanged.
    if (valgt.isEmpty())
        return;
    (v ? m_filmMappe : m_musikMappe) = somGrundmappe(valgt);
    // The new folder is normalised by somGrundmappe, so tilfoejFiler's prefix test matches paths
    // from the file dialog.
    opdaterType();
}

void TMusikFilmForm::vaelgFiler()
{
    // The folder is checked before any dialog opens: an empty folder, or one that no longer
    // exists, shows its message and stops here.
    const QString fejl = grundmappeFejl(grundmappe());
    if (!fejl.isEmpty()) {
        ui::showInfo(this, fejl);
        return;
    }
    const QStringList filer = filerVaelger()(this,
                                             video() ? QStringLiteral("Vælg film til afspilningslisten")
                                                     : QStringLiteral("Vælg musik til afspilningslisten"),
                                             grundmappe());
    if (filer.isEmpty())
        return;
    // Files before one outside the folder are already added, so the lists are redrawn before the
    // message is shown.
    const bool ok = tilfoejFiler(m_liste, grundmappe(), filer);
    visListe();
    if (!ok)
        ui::showInfo(this, udenforGrundmappeBesked());
}

void TMusikFilmForm::fjernAktuelle()
{
    // The URL list's row decides; both widgets share the current row, and -1 with nothing selected
    // makes fjernEntry refuse.
    if (!fjernEntry(m_liste, urlListe->currentRow())) {
        ui::showInfo(this, QStringLiteral("Der er ikke valgt et element i listen!"));
        return;
    }
    visListe();
}

void TMusikFilmForm::nyListe()
{
    // Resets the name, the lists and the clear-on-click flag; the folders and the checked type
    // stay.
    navnFelt->setText(QStringLiteral("Afspilningsliste"));
    m_rydVedKlik = true;
    m_liste = TMusikFilmListe();
    visListe();
}

void TMusikFilmForm::visListe()
{
    // Rebuilt from m_liste each time, so row i of each widget matches entry i of the data.
    urlListe->clear();
    titelListe->clear();
    urlListe->addItems(m_liste.urls);
    titelListe->addItems(m_liste.titler);
}

void TMusikFilmForm::laes(const QString &path)
{
    const TMusikFilmIndstillinger s = laesMusikFilm(path);
    m_musikMappe = s.musikMappe;
    m_filmMappe = s.filmMappe;
    // The stored size is applied as it is; laesMusikFilm has already left non-positive values at
    // their defaults.
    resize(s.bredde, s.hoejde);
    opdaterType();
}

bool TMusikFilmForm::gem(const QString &path, QString *error) const
{
    TMusikFilmIndstillinger s;
    // The dialog's current size and both folders are saved, whichever type is checked.
    s.bredde = width();
    s.hoejde = height();
    s.musikMappe = m_musikMappe;
    s.filmMappe = m_filmMappe;
    return gemMusikFilm(path, s, error);
}

} // namespace taglund
