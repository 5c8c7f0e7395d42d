/*
 * A tool window that searches the open documents, optionally replacing, or the files of a folder,
 * and lists each hit as a document, position and text row. byg builds the widgets once.
 * opdaterKnapper enables the actions from the search text, the open documents, the rows, the
 * selection and whether a folder search is running, and reruns on document changes, search-text
 * edits and selection changes. vis reads the settings and takes the file box folder on the first
 * show only, and gemIndstillinger writes them only after that. The folder search runs inside its
 * button handler, processing events in batches, and "Stop" just sets a flag the loop reads. Each
 * row keeps its hit position in column 1's UserRole; "Vis valgte" and "Åben alle" use it with
 * FTekst's length to select the hit.
 */
#include "filebox/findform.h"
#include "core/docarea.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/fortrydtrin.h"
#include "core/text/paths.h"
#include "core/text/textfile.h"
#include "core/winform.h"
#include "ui/skaermplads.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace taglund {

namespace {

// The tooltip is set only for a non-empty hint.
QPushButton *knapMed(const QString &caption, const QString &hint, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

// Strips trailing slashes but keeps a lone "/": "/a//" becomes "/a", and "/" stays "/".
QString udenSkraastreg(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

// The settings file lives in the options folder; the documentsChanged connection keeps the buttons
// in step as documents open and close.
Tfindform::Tfindform(TProgramHost *host, QWidget *parent) : QWidget(parent, Qt::Tool), m_host(host)
{
    setWindowTitle(QStringLiteral("Findboksen"));
    setObjectName(QStringLiteral("Findboksen"));
    optfil = joinPath(host->paths().optdir, QStringLiteral("\\findoptions.txt"));
    byg();
    connect(host->documents(), &TDokumentOmraade::documentsChanged, this, &Tfindform::opdaterKnapper);
    opdaterKnapper();
}

void Tfindform::byg()
{
    auto *top = new QVBoxLayout(this);

    auto *felter = new QGridLayout;
    // Each history box is editable with NoInsert, so entries are added only by husk. Its "#"
    // button empties the history but puts the current text back in the field.
    auto makeHistory = [&](int row, const QString &label, const QString &rydHint) {
        auto *l = new QLabel(label, this);
        auto *box = new QComboBox(this);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setAccessibleName(label);
        box->setMinimumContentsLength(24);
        l->setBuddy(box);
        auto *ryd = new QToolButton(this);
        ryd->setText(QStringLiteral("#"));
        ryd->setToolTip(rydHint);
        ryd->setAccessibleName(rydHint);
        connect(ryd, &QToolButton::clicked, box, [box] {
            const QString text = box->currentText();
            box->clear();
            box->setEditText(text);
        });
        felter->addWidget(l, row, 0);
        felter->addWidget(box, row, 1);
        felter->addWidget(ryd, row, 2);
        return box;
    };
    m_soeg = makeHistory(0, QStringLiteral("Søg efter"), QStringLiteral("Ryd find- listen"));
    m_erstat = makeHistory(1, QStringLiteral("Erstat med"), QStringLiteral("Ryd erstat-listen"));
    // Only the search text affects the buttons; the replace text does not.
    connect(m_soeg, &QComboBox::editTextChanged, this, &Tfindform::opdaterKnapper);
    top->addLayout(felter);

    auto *valgRaekke = new QHBoxLayout;
    auto *egenskaber = new QGroupBox(QStringLiteral("Søgeegenskaber"), this);
    auto *eg = new QVBoxLayout(egenskaber);
    m_heleOrd = new QCheckBox(QStringLiteral("Kun hele ord"), egenskaber);
    m_storeSmaa = new QCheckBox(QStringLiteral("Forskel på store og små bogstaver"), egenskaber);
    eg->addWidget(m_heleOrd);
    eg->addWidget(m_storeSmaa);
    valgRaekke->addWidget(egenskaber);

    auto *typer = new QGroupBox(QStringLiteral("Filtype filter"), this);
    auto *ty = new QHBoxLayout(typer);
    m_filtype = new QComboBox(typer);
    m_filtype->setAccessibleName(QStringLiteral("Filtype filter"));
    m_alleTyper = new QCheckBox(typer);
    m_alleTyper->setToolTip(QStringLiteral("Søg i alle filtyper: *.*"));
    // A checked "all types" box disables the type list, and filter() then gives "*.*".
    connect(m_alleTyper, &QCheckBox::toggled, m_filtype, &QWidget::setDisabled);
    ty->addWidget(m_filtype, 1);
    ty->addWidget(m_alleTyper);
    valgRaekke->addWidget(typer);
    top->addLayout(valgRaekke);

    auto *mappe = new QGroupBox(QStringLiteral("Søgemappe"), this);
    auto *mg = new QGridLayout(mappe);
    m_mappeFelt = new QLineEdit(mappe);
    m_mappeFelt->setReadOnly(true);
    m_mappeFelt->setAccessibleName(QStringLiteral("Søgemappe"));
    auto *vaelg = new QToolButton(mappe);
    vaelg->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    vaelg->setToolTip(QStringLiteral("Vælg mappe der skal søges i"));
    connect(vaelg, &QToolButton::clicked, this, &Tfindform::vaelgMappe);
    m_undermapper = new QCheckBox(QStringLiteral("Søg i undermapper"), mappe);
    mg->addWidget(m_mappeFelt, 0, 0);
    mg->addWidget(vaelg, 0, 1);
    mg->addWidget(m_undermapper, 1, 0, 1, 2);
    top->addWidget(mappe);

    auto *handlinger = new QHBoxLayout;
    // Buttons made here are registered in m_knapper, where knap() finds them by caption, so the
    // captions must match those in opdaterKnapper exactly.
    auto add = [&](QLayout *lay, const QString &caption, const QString &hint, void (Tfindform::*slot)()) {
        QPushButton *b = knapMed(caption, hint, this);
        connect(b, &QPushButton::clicked, this, slot);
        lay->addWidget(b);
        m_knapper.append(b);
        return b;
    };
    // These two pass a bool, so they are connected through lambdas, but they are still registered
    // for knap().
    QPushButton *find = knapMed(QStringLiteral("Find i åbne dokumenter"), {}, this);
    connect(find, &QPushButton::clicked, this, [this] { findIAabneDokumenter(false); });
    QPushButton *erstat = knapMed(QStringLiteral("Erstat i åbne dokumenter"), {}, this);
    connect(erstat, &QPushButton::clicked, this, [this] { findIAabneDokumenter(true); });
    m_knapper << find << erstat;
    handlinger->addWidget(find);
    handlinger->addWidget(erstat);
    add(handlinger, QStringLiteral("Find i bibliotek"), QStringLiteral("Find i alle filer i valgte bibliotek"),
        &Tfindform::findIMappe);
    top->addLayout(handlinger);

    auto *fremdrift = new QHBoxLayout;
    m_fremdrift = new QProgressBar(this);
    m_fremdrift->setAccessibleName(QStringLiteral("Søgning i mappe"));
    // "Stop" is not in m_knapper; knap() returns it by name, and it stays hidden outside a folder
    // search.
    m_stop = knapMed(QStringLiteral("Stop"), QStringLiteral("Stop søgningen i mappen"), this);
    connect(m_stop, &QPushButton::clicked, this, &Tfindform::stop);
    fremdrift->addWidget(m_fremdrift, 1);
    fremdrift->addWidget(m_stop);
    m_fremdrift->hide();
    m_stop->hide();
    top->addLayout(fremdrift);

    m_liste = new QTreeWidget(this);
    m_liste->setColumnCount(3);
    m_liste->setHeaderLabels({QStringLiteral("Dokument"), QStringLiteral("Position"), QStringLiteral("Tekst")});
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->setAccessibleName(QStringLiteral("Fundne"));
    // A long path keeps its file name in view.
    m_liste->setTextElideMode(Qt::ElideMiddle);
    m_liste->header()->setStretchLastSection(true);
    connect(m_liste, &QTreeWidget::itemDoubleClicked, this, [this] { visValgte(); });
    connect(m_liste, &QTreeWidget::itemSelectionChanged, this, &Tfindform::opdaterKnapper);
    top->addWidget(m_liste, 1);

    auto *bund = new QHBoxLayout;
    m_fundne = new QLabel(QStringLiteral("Fundne: 0"), this);
    m_sprunget = new QLabel(this);
    bund->addWidget(m_fundne);
    bund->addWidget(m_sprunget, 1);
    add(bund, QStringLiteral("Åben alle"), QStringLiteral("Åben alle i listen viste dokumenter"), &Tfindform::aabenAlle);
    add(bund, QStringLiteral("Vis valgte"), QStringLiteral("Vis den i listen valgte fil"), &Tfindform::visValgte);
    add(bund, QStringLiteral("Fjern valgte"), QStringLiteral("Fjern det i listen valgte element"), &Tfindform::fjernValgte);
    add(bund, QStringLiteral("Slet alt"), QStringLiteral("Fjern alle fundne elementer"), &Tfindform::sletAlt);
    auto *info = new QToolButton(this);
    info->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    info->setToolTip(QStringLiteral("Information: Findboksen"));
    connect(info, &QToolButton::clicked, this,
            [this] { m_host->HelpInfo(QStringLiteral("Information"), QStringLiteral("Findboksen")); });
    bund->addWidget(info);
    QPushButton *luk = knapMed(QStringLiteral("Luk"), {}, this);
    connect(luk, &QPushButton::clicked, this, &QWidget::close);
    bund->addWidget(luk);
    top->addLayout(bund);
    resize(620, 520);
}

// Looks a button up by its caption. "Stop" gives m_stop, and any caption not registered, such as
// "Luk", gives null.
QPushButton *Tfindform::knap(const QString &caption) const
{
    for (QPushButton *b : m_knapper)
        if (b->text() == caption)
            return b;
    return caption == QStringLiteral("Stop") ? m_stop : nullptr;
}

// While a folder search runs every action is disabled. Captions that knap() cannot find are
// skipped.
void Tfindform::opdaterKnapper()
{
    const bool tekst = !m_soeg->currentText().isEmpty();
    const bool dokumenter = !m_host->documents()->windows().isEmpty();
    const bool raekker = m_liste->topLevelItemCount() > 0;
    const bool valgt = !m_liste->selectedItems().isEmpty();
    const bool fri = !m_soeger;
    auto set = [this](const char *caption, bool on) {
        if (QPushButton *b = knap(QString::fromUtf8(caption)))
            b->setEnabled(on);
    };
    set("Find i åbne dokumenter", fri && dokumenter && tekst);
    set("Erstat i åbne dokumenter", fri && dokumenter && tekst);
    set("Find i bibliotek", fri && tekst);
    set("Åben alle", fri && raekker);
    set("Vis valgte", fri && valgt);
    set("Fjern valgte", fri && valgt);
    set("Slet alt", fri && raekker);
}

void Tfindform::vis()
{
    // Only the first show reads the settings and takes the file box folder; later shows keep
    // whatever folder the user chose.
    if (opstart) {
        laesIndstillinger();
        if (filboksMappe)
            setMappe(filboksMappe());
        opstart = false;
    }
    show();
    raise();
    activateWindow();
    opdaterKnapper();
}

// Reads top, left and the subfolder flag in the order gemIndstillinger writes them. The position
// is applied only when both numbers are read, and goes through ui::gemtPlads with the current size
// and position.
void Tfindform::laesIndstillinger()
{
    SettingsReader r = SettingsReader::fromFile(optfil);
    int top = 0;
    int left = 0;
    if (r.number(top) && r.number(left))
        move(ui::gemtPlads(QPoint(left, top), size(), pos()));
    bool under = false;
    if (r.flag(under))
        m_undermapper->setChecked(under);
}

bool Tfindform::gemIndstillinger()
{
    // A box never shown writes nothing and reports success, so its unread settings are not
    // overwritten with defaults.
    if (opstart)
        return true;
    return SettingsWriter().number(pos().y()).number(pos().x()).flag(m_undermapper->isChecked()).save(optfil);
}

void Tfindform::setMappe(const QString &folder)
{
    // An empty folder is ignored. Otherwise the path ends with exactly one slash: "/x//" becomes
    // "/x/".
    if (folder.isEmpty())
        return;
    Mappe = udenSkraastreg(folder);
    if (!Mappe.endsWith(u'/'))
        Mappe += u'/';
    m_mappeFelt->setText(Mappe);
}

void Tfindform::vaelgMappe()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Vælg søgebibliotek"), Mappe);
    // A cancelled dialog returns empty and leaves the folder as it was.
    if (!chosen.isEmpty())
        setMappe(chosen);
}

// A visible count of zero or less keeps the combo's own limit. An out-of-range selection leaves
// the combo's current entry as addItems left it.
void Tfindform::fyldFiltyper(const QStringList &entries, int selected, int visible)
{
    m_filtype->clear();
    m_filtype->addItems(entries);
    if (visible > 0)
        m_filtype->setMaxVisibleItems(visible);
    setFiltypeIndex(selected);
}

void Tfindform::setFiltypeIndex(int i)
{
    if (i >= 0 && i < m_filtype->count())
        m_filtype->setCurrentIndex(i);
}

// "Hjemmeside (*.html)" gives "*.html". Text without a closing parenthesis after the last opening
// one gives "*.*", and a list such as "(*.a;*.b)" is returned as it stands.
QString Tfindform::filter() const
{
    if (m_alleTyper->isChecked())
        return QStringLiteral("*.*");
    // "Hjemmeside (*.html)": the pattern stands in the last parentheses.
    const QString t = m_filtype->currentText();
    const qsizetype open = t.lastIndexOf(u'(');
    const qsizetype close = t.lastIndexOf(u')');
    if (open < 0 || close <= open)
        return QStringLiteral("*.*");
    return t.mid(open + 1, close - open - 1);
}

FindOptions Tfindform::valg() const
{
    FindOptions o;
    o.wholeWord = m_heleOrd->isChecked();
    o.matchCase = m_storeSmaa->isChecked();
    return o;
}

// Adds only a non-empty text that is not already an entry, compared case-sensitively, and keeps it
// in the edit field.
void Tfindform::husk(QComboBox *box)
{
    const QString t = box->currentText();
    if (!t.isEmpty() && box->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        box->addItem(t);
        box->setEditText(t);
    }
}

// The position is also stored as an int in UserRole, so raekker and visValgte read it back without
// parsing the shown text. All rows go in as one batch.
void Tfindform::tilfoej(const QList<TFundRaekke> &rows)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const TFundRaekke &r : rows) {
        auto *it = new QTreeWidgetItem({r.dokument, QString::number(r.position), r.tekst});
        it->setData(1, Qt::UserRole, r.position);
        // A path cut to fit shows whole on hover.
        it->setToolTip(0, r.dokument);
        it->setToolTip(2, r.tekst);
        items.append(it);
    }
    m_liste->addTopLevelItems(items);
}

void Tfindform::opdaterFundne()
{
    m_fundne->setText(QStringLiteral("Fundne: %1").arg(m_liste->topLevelItemCount()));
    opdaterKnapper();
}

// Rebuilds the rows from the list in their shown order.
QList<TFundRaekke> Tfindform::raekker() const
{
    QList<TFundRaekke> out;
    for (int i = 0; i < m_liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = m_liste->topLevelItem(i);
        out.append({it->text(0), it->data(1, Qt::UserRole).toInt(), it->text(2)});
    }
    return out;
}

// (1, 1) gives "Der blev erstattet 1 sted i 1 dokument." and (5, 2) gives "5 steder i 2
// dokumenter"; zero places gives the nothing-replaced text whatever the document count.
QString Tfindform::erstatTekst(int steder, int dokumenter)
{
    if (steder == 0)
        return QStringLiteral("Der blev ikke erstattet noget.");
    return QStringLiteral("Der blev erstattet %1 %2 i %3 %4.")
        .arg(steder)
        .arg(steder == 1 ? QStringLiteral("sted") : QStringLiteral("steder"))
        .arg(dokumenter)
        .arg(dokumenter == 1 ? QStringLiteral("dokument") : QStringLiteral("dokumenter"));
}

void Tfindform::findIAabneDokumenter(bool erstat)
{
    if (m_soeger)
        return;
    // Both histories are kept before the list is cleared, and processEvents without user input
    // lets the emptied list repaint without taking clicks.
    husk(m_soeg);
    husk(m_erstat);
    m_liste->clear();
    m_sprunget->clear();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    FTekst = m_soeg->currentText();
    // An empty search leaves the list empty and the count at zero.
    if (FTekst.isEmpty())
        return opdaterFundne();
    RTekst = m_erstat->currentText();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TFindMoenster m(FTekst, valg());
    QList<TFundRaekke> rows;
    int steder = 0;
    int dokumenter = 0;
    for (Twinform *w : m_host->documents()->windows()) {
        // An unsaved document is named by its caption, which dokumentAf later looks up when the
        // name is not a file.
        const QString navn = w->Filnavn.isEmpty() ? w->CapNavn : w->Filnavn;
        QList<TFundRaekke> fund;
        {
            // Every replacement in one document is taken back by one undo.
            TFortrydTrin trin(erstat ? &w->text() : nullptr);
            fund = soegDokument(w->text(), navn, m, erstat ? &RTekst : nullptr);
        }
        if (erstat) {
            w->XYinfo();
            steder += int(fund.size());
            // A document counts once when it has at least one replacement.
            dokumenter += fund.isEmpty() ? 0 : 1;
        }
        rows += fund;
    }
    tilfoej(rows);
    // A later "Vis valgte" selects what now stands at each hit.
    if (erstat) {
        FTekst = RTekst;
        m_sprunget->setText(erstatTekst(steder, dokumenter));
    }
    QApplication::restoreOverrideCursor();
    opdaterFundne();
}

void Tfindform::findIMappe()
{
    // Does nothing while a search runs or when Mappe is not an existing folder, as before any
    // folder is set.
    if (m_soeger || !QFileInfo(Mappe).isDir())
        return;
    m_liste->clear();
    m_sprunget->clear();
    FTekst = m_soeg->currentText();
    if (FTekst.isEmpty())
        return opdaterFundne();
    RTekst = m_erstat->currentText();
    husk(m_soeg);
    husk(m_erstat);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TMappeSoegning s(Mappe, filter(), m_undermapper->isChecked(), TFindMoenster(FTekst, valg()));
    m_soeger = true;
    m_stoppet = false;
    opdaterKnapper();
    // The range is at least 1, since a range of 0..0 would turn the bar into a busy indicator.
    m_fremdrift->setRange(0, std::max(1, s.filerIalt()));
    m_fremdrift->setValue(0);
    m_fremdrift->show();
    m_stop->show();
    // The walk runs here, a file at a time; between files the windows
    // repaint and "Stop" can be pressed.
    QPointer<Tfindform> self(this);
    QElapsedTimer sidenVis;
    sidenVis.start();
    QList<TFundRaekke> rows;
    int sidenVisFiler = 0;
    // Rows gather and are shown every 64 files or after 40 ms, whichever comes first: many small
    // files flush on every 64th, a slow file flushes as soon as it is done.
    while (!m_stoppet && s.naeste(rows)) {
        if (++sidenVisFiler < 64 && sidenVis.elapsed() < 40)
            continue;
        sidenVisFiler = 0;
        tilfoej(rows);
        rows.clear();
        m_fremdrift->setValue(s.filerSoegt());
        m_fundne->setText(QStringLiteral("Fundne: %1").arg(m_liste->topLevelItemCount()));
        QCoreApplication::processEvents();
        if (!self) {
            QApplication::restoreOverrideCursor();
            return;
        }
        sidenVis.restart();
    }
    // Rows found since the last batch, including those before a stop, are added here.
    tilfoej(rows);
    m_soeger = false;
    m_fremdrift->hide();
    m_stop->hide();
    QStringList noter;
    // The notes combine a stop message with the searched and total counts, and the skipped count
    // in singular or plural.
    if (m_stoppet)
        noter << QStringLiteral("Søgningen blev stoppet efter %1 af %2 filer.").arg(s.filerSoegt()).arg(s.filerIalt());
    if (s.sprunget() == 1)
        noter << QStringLiteral("1 fil blev sprunget over (ulæselig, binær eller over 50 MB).");
    else if (s.sprunget() > 1)
        noter << QStringLiteral("%1 filer blev sprunget over (ulæselige, binære eller over 50 MB).").arg(s.sprunget());
    m_sprunget->setText(noter.join(u' '));
    QApplication::restoreOverrideCursor();
    opdaterFundne();
}

// Only sets the flag; the loop sees it once the current processEvents returns and stops before the
// next file.
void Tfindform::stop()
{
    m_stoppet = true;
}

// An existing file path is opened through the host; otherwise an open document with that caption
// is activated. When neither works, the row is deleted, `fjernet` set and null returned. `fjernet`
// must not be null.
Twinform *Tfindform::dokumentAf(QTreeWidgetItem *item, bool *fjernet)
{
    *fjernet = false;
    const QString dokument = item->text(0);
    if (QFileInfo(dokument).isFile())
        return m_host->openwin(dokument, extensionOf(dokument));
    if (Twinform *w = m_host->documents()->findByCaption(dokument)) {
        m_host->documents()->activate(w);
        return w;
    }
    delete item;
    *fjernet = true;
    return nullptr;
}

// The selection length is FTekst in editor line breaks, so a multi-line search selects the whole
// hit; after a replace FTekst holds the replacement.
void Tfindform::visFund(Twinform *w, int position)
{
    TDocText &t = w->text();
    t.setSelStart(position);
    t.setSelLength(int(toEditorBreaks(FTekst).size()));
    m_host->documents()->activate(w);
    t.SetFocus();
    t.ScrollToCaret();
    w->XYinfo();
}

void Tfindform::visValgte()
{
    // Only the first selected row is used.
    const QList<QTreeWidgetItem *> sel = m_liste->selectedItems();
    if (sel.isEmpty())
        return;
    QTreeWidgetItem *item = sel.first();
    const int position = item->data(1, Qt::UserRole).toInt();
    bool fjernet = false;
    // Only the row's own document is touched: when it cannot be opened,
    // whichever document is active keeps its caret.
    if (Twinform *w = dokumentAf(item, &fjernet))
        visFund(w, position);
    opdaterFundne();
}

// Opens every row's document in list order and then shows the last one opened at its hit.
void Tfindform::aabenAlle()
{
    QPointer<Twinform> sidste;
    int sidstePosition = 0;
    for (int i = 0; i < m_liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_liste->topLevelItem(i);
        const int position = item->data(1, Qt::UserRole).toInt();
        bool fjernet = false;
        Twinform *w = dokumentAf(item, &fjernet);
        // A deleted row shifts the rows after it, so the loop stops there instead of skipping one;
        // later rows stay unopened.
        if (fjernet)
            break;
        if (w) {
            sidste = w;
            sidstePosition = position;
        }
    }
    if (sidste)
        visFund(sidste, sidstePosition);
    opdaterFundne();
}

void Tfindform::fjernValgte()
{
    // Deleting the items removes them from the list.
    qDeleteAll(m_liste->selectedItems());
    opdaterFundne();
}

// Empties the list and both edit fields but keeps the histories.
void Tfindform::sletAlt()
{
    m_liste->clear();
    m_soeg->setEditText(QString());
    m_erstat->setEditText(QString());
    m_sprunget->clear();
    opdaterFundne();
}

} // namespace taglund
