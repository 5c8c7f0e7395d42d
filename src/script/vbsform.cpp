/*
 * A VBScript tool window that shows an analyser's results for one bound document and helps while
 * that document is typed in. The constructor reads saved settings, builds three splitter columns
 * and a switch row writing into the host's options, then loads the structure files the tree and
 * analyser read. runPass lends a document's text to the analyser for one pass and refreshes the
 * list models. The typed handlers keep the current word, offer an object's members after a dot and
 * write a chosen member at the caret through m_writer. documentClosed drops the box's references
 * to a closed document.
 */
#include "script/vbsform.h"

#include "core/commandregistry.h"
#include "core/model/mainoptions.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/paths.h"
#include "core/winform.h"
#include "script/infomodel.h"
#include "structures/strukturlib.h"
#include "structures/strukturview.h"
#include "ui/questions.h"
#include "ui/skaermplads.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace taglund {

namespace {

// A child widget with a tight vertical layout; callers reach the layout through layout() and add
// to it.
QWidget *column(QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(2, 2, 2, 2);
    l->setSpacing(3);
    return w;
}

QPushButton *hinted(const QString &caption, const QString &hint, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setToolTip(hint);
    return b;
}

} // namespace

// Order matters: settings are read before build uses their splitter sizes, build creates every
// widget that setStorFont and applySwitches touch, and the structures are loaded before the
// analyser is given m_values and m_struktur.
TvbsForm::TvbsForm(TProgramHost *host, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_host(host)
{
    setWindowTitle(QStringLiteral("VbScript"));
    setMinimumSize(640, 500);
    m_settings = TVbsSettings::read(host->paths().optdir);
    build();
    setStorFont(m_settings.storFont);
    applySwitches();
    loadStructures(true);
    m_ana.setStrukturValues(&m_values);
    m_ana.Struktur = &m_struktur;
    m_ana.OnMessage = [this](const QString &text) { ui::showInfo(this, text); };
    // The range is kept at least 1, because a QProgressBar whose minimum and maximum are both 0
    // shows a busy indicator instead of a position.
    m_ana.OnProgress = [this](int pos, int max) {
        m_bar->setMaximum(std::max(max, 1));
        m_bar->setValue(pos);
    };
    m_ana.OnPump = [this] {
        // Let the box repaint while a long pass runs; a key or a close
        // handled here cannot start a second pass (the analyser refuses)
        // and a closed document stops this one.
        refreshLists();
        QCoreApplication::processEvents();
        return !m_passDoc.isNull();
    };
    // ui::gemtPlads chooses the start position from the saved corner (negative coordinates raised
    // to 0), the 640 by 500 size and the position of a default-constructed TVbsSettings.
    move(ui::gemtPlads(QPoint(std::max(0, m_settings.left), std::max(0, m_settings.top)), QSize(640, 500),
                       QPoint(TVbsSettings().left, TVbsSettings().top)));
    // The saved size never shrinks the window below its minimum of 640 by 500.
    resize(std::max(640, m_settings.width), std::max(500, m_settings.height));
}

// A pass still running is stopped, and the analyser keeps no pointer into a document's text once
// the box is gone.
TvbsForm::~TvbsForm()
{
    m_ana.cancel();
    m_ana.Editor = nullptr;
}

// The columns are added left, middle, right, so saveSettings can read the side widths at splitter
// indexes 0 and 2; the middle starts at 300 and each side at no less than 80.
void TvbsForm::build()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    m_split = new QSplitter(Qt::Horizontal, this);
    buildLeft(m_split);
    buildMiddle(m_split);
    buildRight(m_split);
    m_split->setSizes({std::max(80, m_settings.leftWidth), 300, std::max(80, m_settings.rightWidth)});
    outer->addWidget(m_split, 1);
    outer->addWidget(buildBottom());
}

// The two table models read the analyser's object and variable registries by pointer; refreshLists
// resets them after each pass so the views re-read.
void TvbsForm::buildLeft(QSplitter *split)
{
    QWidget *left = column(split);
    m_bar = new QProgressBar(left);
    m_bar->setTextVisible(false);
    m_bar->setMaximumHeight(12);
    m_bar->setAccessibleName(QStringLiteral("Fremdrift"));
    left->layout()->addWidget(m_bar);
    m_leftSplit = new QSplitter(Qt::Vertical, left);
    // Each table is read-only, selects whole rows and stretches its last column.
    auto table = [this](TRegistryModel *model, const QString &name) {
        auto *v = new QTableView(m_leftSplit);
        v->setModel(model);
        v->setAccessibleName(name);
        v->verticalHeader()->hide();
        v->horizontalHeader()->setStretchLastSection(true);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return v;
    };
    m_objModel = new TRegistryModel(&m_ana.ObjektDis(), QStringLiteral("Objekt"), QStringLiteral("Struktur objekt"), this);
    m_varModel = new TRegistryModel(&m_ana.VariabelDis(), QStringLiteral("Emne"), QStringLiteral("Værdi"), this);
    m_objView = table(m_objModel, QStringLiteral("Objekter"));
    m_varView = table(m_varModel, QStringLiteral("Variabler"));
    m_leftSplit->setSizes({300, std::max(60, m_settings.variableHeight)});
    left->layout()->addWidget(m_leftSplit);
}

void TvbsForm::buildMiddle(QSplitter *split)
{
    QWidget *middle = column(split);
    auto *l = static_cast<QVBoxLayout *>(middle->layout());
    m_objEdit = new QLineEdit(middle);
    m_objEdit->setReadOnly(true);
    m_objEdit->setAccessibleName(QStringLiteral("Objekttype"));
    l->addWidget(m_objEdit);
    m_middleSplit = new QSplitter(Qt::Vertical, middle);
    m_box = new QListWidget(m_middleSplit);
    m_box->setAccessibleName(QStringLiteral("Medlemmer"));
    QWidget *lower = column(m_middleSplit);
    auto *buttons = new QHBoxLayout;
    auto *linje = hinted(QStringLiteral("Linje"), QStringLiteral("Registrer aktuelle linje: Ctrl+Alt+W"), lower);
    auto *alt = hinted(QStringLiteral("Alt"), QStringLiteral("Registrer hele scriptet: Ctrl+Alt+Q"), lower);
    m_kunFejl = new QCheckBox(QStringLiteral("!"), lower);
    m_kunFejl->setToolTip(QStringLiteral("Vis kun information angående linjer med fejl eller eventuelle fejl"));
    buttons->addWidget(linje);
    buttons->addWidget(alt);
    buttons->addWidget(m_kunFejl);
    buttons->addStretch();
    lower->layout()->addItem(buttons);
    // The info model reads the analyser's info box; InsertOrdS and refreshLists reset it after
    // that box changes.
    m_infoModel = new TInfoModel(&m_ana.infoBox(), this);
    m_infoView = new QListView(lower);
    m_infoView->setModel(m_infoModel);
    m_infoView->setAccessibleName(QStringLiteral("Linjeinformation"));
    m_infoView->setUniformItemSizes(true);
    m_infoView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lower->layout()->addWidget(m_infoView);
    m_middleSplit->setSizes({200, std::max(80, m_settings.infoHeight)});
    l->addWidget(m_middleSplit, 1);

    connect(linje, &QPushButton::clicked, this, &TvbsForm::RegistrerLinje);
    connect(alt, &QPushButton::clicked, this, &TvbsForm::RegistrerAlt);
    // The option and the analyser flag are set together, so the next pass and the saved options
    // agree.
    connect(m_kunFejl, &QCheckBox::toggled, this, [this](bool on) {
        m_host->options().visKunFejl = on;
        m_ana.KunFejlInfo = on;
    });
    // Double-clicking a member or an information line writes its text through chooseMember, the
    // same path Enter takes in eventFilter.
    connect(m_box, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) { chooseMember(it->text()); });
    connect(m_infoView, &QListView::doubleClicked, this,
            [this](const QModelIndex &i) { chooseMember(i.data(Qt::DisplayRole).toString()); });
    // With these filters eventFilter sees Enter and Escape on the member list and Enter on the
    // info list before the views handle them.
    m_box->installEventFilter(this);
    m_infoView->installEventFilter(this);
}

void TvbsForm::buildRight(QSplitter *split)
{
    QWidget *right = column(split);
    auto *l = static_cast<QVBoxLayout *>(right->layout());
    auto *wordRow = new QHBoxLayout;
    m_wordEdit = new QLineEdit(right);
    m_wordEdit->setReadOnly(true);
    m_wordEdit->setAccessibleName(QStringLiteral("Aktuelle ord"));
    m_wordFind = hinted(QStringLiteral("Find"), QStringLiteral("Find aktuelle begreb fra dokumentet i strukturen"), right);
    wordRow->addWidget(m_wordEdit, 1);
    wordRow->addWidget(m_wordFind);
    l->addLayout(wordRow);

    m_tree = new TStrukturView(right);
    m_tree->setIkonSet(TIkonSet::Objekt);
    m_tree->setStruktur(&m_struktur);
    m_tree->setAccessibleName(QStringLiteral("script"));
    l->addWidget(m_tree, 3);
    l->addWidget(new QLabel(QStringLiteral("Definition"), right));
    m_definition = new QPlainTextEdit(right);
    m_definition->setReadOnly(true);
    m_definition->setAccessibleName(QStringLiteral("Definition"));
    l->addWidget(m_definition, 1);
    l->addWidget(new QLabel(QStringLiteral("Syntax | Eksempel"), right));
    m_syntax = new QPlainTextEdit(right);
    m_syntax->setReadOnly(true);
    m_syntax->setAccessibleName(QStringLiteral("Syntax | Eksempel"));
    l->addWidget(m_syntax, 1);

    auto *bar = new QToolBar(right);
    QAction *opdater = bar->addAction(QStringLiteral("Opdater"));
    opdater->setToolTip(QStringLiteral("Opdater strukturen hvis den er forandret"));
    QAction *naeste = bar->addAction(QStringLiteral("Næste"));
    naeste->setToolTip(QStringLiteral("Gå videre til næste punkt med samme tekst"));
    QAction *udfold = bar->addAction(QStringLiteral("+"));
    udfold->setToolTip(QStringLiteral("Udfold strukturen"));
    QAction *sammenfold = bar->addAction(QStringLiteral("-"));
    sammenfold->setToolTip(QStringLiteral("Sammenfold strukturen"));
    l->addWidget(bar);

    auto *entryRow = new QHBoxLayout;
    m_entryEdit = new QLineEdit(right);
    m_entryEdit->setReadOnly(true);
    m_entryEdit->setAccessibleName(QStringLiteral("Valgte punkt"));
    m_entryFind = hinted(QStringLiteral("Find"), QStringLiteral("Information om aktuelle strukturpunkt"), right);
    m_entryFind->setEnabled(false);
    entryRow->addWidget(m_entryEdit, 1);
    entryRow->addWidget(m_entryFind);
    l->addLayout(entryRow);
    auto *searchRow = new QHBoxLayout;
    m_search = new QLineEdit(right);
    m_search->setAccessibleName(QStringLiteral("Søg i strukturen"));
    auto *searchFind = hinted(QStringLiteral("Find"), QStringLiteral("Find indførte begreb i strukturen"), right);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(searchFind);
    l->addLayout(searchRow);

    connect(opdater, &QAction::triggered, this, &TvbsForm::Opdater);
    // nextSameText looks from the selected node's index for another node with the same text; a
    // negative result leaves the selection as it is.
    connect(naeste, &QAction::triggered, this, [this] {
        const int i = ScriptBox::nextSameText(m_struktur.tree(), m_struktur.getTheSelectedIndex());
        if (i >= 0) {
            ScriptBox::showNode(m_struktur, i);
            showEntry(m_struktur.Selected());
        }
    });
    connect(udfold, &QAction::triggered, this, [this] { m_struktur.expandAll(); });
    connect(sammenfold, &QAction::triggered, this, [this] { m_struktur.collapseAll(); });
    connect(m_tree, &TStrukturView::nodeActivated, this, &TvbsForm::showEntry);
    connect(m_tree, &TStrukturView::nodeSelected, this, &TvbsForm::showEntry);
    // Double-clicking a node writes its text at the active document's caret; a null node writes
    // nothing.
    connect(m_tree, &TStrukturView::nodeDoubleClicked, this, [this](TStrukturNode *n) {
        if (n)
            writeAtCaret(n->text);
    });
    connect(m_wordFind, &QPushButton::clicked, this, &TvbsForm::findCurrentWord);
    connect(searchFind, &QPushButton::clicked, this, [this] { searchTree(m_search->text()); });
    connect(m_search, &QLineEdit::returnPressed, this, [this] { searchTree(m_search->text()); });
    // Help is asked for the selected node's text under the topic VBS; with no selection nothing
    // happens, and showEntry keeps the button disabled then.
    connect(m_entryFind, &QPushButton::clicked, this, [this] {
        if (TStrukturNode *n = m_struktur.Selected())
            m_host->HelpInfo(QStringLiteral("VBS"), n->text);
    });
    // The two Find buttons are filtered for pointer Enter and Leave, which fill the word and entry
    // fields; the tree is filtered for the Enter key, which writes its selected node.
    m_wordFind->installEventFilter(this);
    m_entryFind->installEventFilter(this);
    m_tree->installEventFilter(this);
}

QWidget *TvbsForm::buildBottom()
{
    auto *bottom = new QWidget(this);
    auto *l = new QHBoxLayout(bottom);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(new QLabel(QStringLiteral("Funktioner:"), bottom));
    m_script = new QCheckBox(QStringLiteral("Script"), bottom);
    m_folg = new QCheckBox(QStringLiteral("Struktur"), bottom);
    m_popup = new QCheckBox(QStringLiteral("Popup"), bottom);
    m_storFont = new QCheckBox(QStringLiteral("Stor font"), bottom);
    m_storFont->setToolTip(QStringLiteral("Vælg mellem stor eller lille fontstørrelse"));
    auto *info = new QPushButton(QStringLiteral("?"), bottom);
    info->setToolTip(QStringLiteral("Information: Scriptboksen"));
    info->setAccessibleName(QStringLiteral("Information: Scriptboksen"));
    auto *egenskab = new QPushButton(QStringLiteral("..."), bottom);
    egenskab->setToolTip(QStringLiteral("Bestem egenskab angående scriptfunktion"));
    egenskab->setAccessibleName(QStringLiteral("Bestem egenskab angående scriptfunktion"));
    auto *rens = hinted(QStringLiteral("Rens lister"), QStringLiteral("Rens alle lister for information"), bottom);
    m_visLinjer = new QCheckBox(QStringLiteral("Vis linjer"), bottom);
    m_visLinjer->setToolTip(QStringLiteral("Linjer der ikke analyseres vises i linjeinformationen"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_script, m_folg, m_popup, m_storFont, info, egenskab, rens, m_visLinjer})
        l->addWidget(w);
    l->addStretch();

    // The switch writes the host option, sets doScript on the active document and binds the box to
    // it when switched on; switching off does not unbind.
    connect(m_script, &QCheckBox::toggled, this, [this](bool on) {
        m_host->options().DocScript = on;
        // The open document gets typing help at once, not after a tab switch.
        if (Twinform *w = m_host->activeWin()) {
            w->doScript = on;
            if (on)
                bind(w);
        }
    });
    connect(m_folg, &QCheckBox::toggled, this, [this](bool on) { m_host->options().autoFocus = on; });
    // Switching Popup either way empties the member list and the object type field, so no list
    // from before the change can be chosen from.
    connect(m_popup, &QCheckBox::toggled, this, [this](bool on) {
        m_host->options().autoPop = on;
        m_box->clear();
        m_objEdit->clear();
    });
    connect(m_storFont, &QCheckBox::toggled, this, &TvbsForm::setStorFont);
    connect(m_visLinjer, &QCheckBox::toggled, this, [this](bool on) {
        // The switch is the inverse of the option: Vis linjer on means ikkeAnalyseret false, and
        // the analyser's IkkeNonAna follows the option.
        m_host->options().ikkeAnalyseret = !on;
        m_ana.IkkeNonAna = !on;
    });
    connect(info, &QPushButton::clicked, this,
            [this] { m_host->HelpInfo(QStringLiteral("Information"), QStringLiteral("Scriptboksen")); });
    connect(egenskab, &QPushButton::clicked, this, [this] {
        // Without a command registry or an AEgenskaber action the button does nothing.
        QAction *a = m_host->commands() ? m_host->commands()->action(QStringLiteral("AEgenskaber")) : nullptr;
        if (!a)
            return;
        a->trigger();
        // The options box holds "Åben dokumenterne med scriptfunktion" on its page "Filtyper".
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // Every visible top-level window other than this box is searched, and each tab widget
            // holding a tab named Filtyper is switched to it; this runs right after trigger, so it
            // finds only windows already visible by then.
            if (!top->isVisible() || top == this)
                continue;
            for (QTabWidget *tabs : top->findChildren<QTabWidget *>())
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->tabText(i) == QLatin1String("Filtyper"))
                        tabs->setCurrentIndex(i);
        }
    });
    connect(rens, &QPushButton::clicked, this, &TvbsForm::RensLister);
    return bottom;
}

// The signal blockers keep setChecked from running the toggled handlers, which would write the
// same values back into the options and bind the active document; the two analyser flags are
// therefore set here directly.
void TvbsForm::applySwitches()
{
    const TMainOptions &o = m_host->options();
    const QSignalBlocker b1(m_script), b2(m_folg), b3(m_popup), b4(m_kunFejl), b5(m_visLinjer);
    m_script->setChecked(o.DocScript);
    m_folg->setChecked(o.autoFocus);
    m_popup->setChecked(o.autoPop);
    m_kunFejl->setChecked(o.visKunFejl);
    m_visLinjer->setChecked(!o.ikkeAnalyseret);
    m_ana.KunFejlInfo = o.visKunFejl;
    m_ana.IkkeNonAna = o.ikkeAnalyseret;
}

// Loads the structure named script, shown in the tree, and the one named Values, which the
// analyser reads; a structure whose structure file or data file is missing is cleared instead of
// loaded, and one message covers either being missing.
void TvbsForm::loadStructures(bool tellMissing)
{
    const QString dir = m_host->paths().strukturdir;
    bool missing = false;
    for (auto [s, name] : {std::pair<TStruktur *, const char *>{&m_struktur, "script"}, {&m_values, "Values"}}) {
        StrukturLib::setupObject(*s, dir, QString::fromLatin1(name));
        if (!QFileInfo(s->Strukturfile).isFile() || !QFileInfo(s->Datafile).isFile()) {
            s->Clear();
            missing = true;
            continue;
        }
        s->HentStruktur();
    }
    if (missing && tellMissing)
        ui::showInfo(this, QStringLiteral("Der mangler en strukturfil."));
}

// --- Binding ------------------------------------------------------------

void TvbsForm::bind(Twinform *w)
{
    // Binding the same document again changes nothing, so the current word and a running pass
    // survive; otherwise the old pass is stopped, the word forgotten and the writer pointed at the
    // new document's text, or at none for null.
    if (m_doc == w)
        return;
    m_ana.cancel();
    m_doc = w;
    m_ord.clear();
    m_writer.setEditor(w ? &w->text() : nullptr);
    // The analyser holds an editor only inside runPass, so none is kept across a change of
    // document.
    m_ana.Editor = nullptr;
    // The Script switch is refreshed from the option with its toggled handler blocked.
    if (m_script) {
        const QSignalBlocker b(m_script);
        m_script->setChecked(m_host->options().DocScript);
    }
}

void TvbsForm::documentClosing(Twinform *w)
{
    // Only a pass over the closing document is stopped here; the box's other references to it are
    // dropped in documentClosed.
    if (w && w == m_passDoc)
        m_ana.cancel();
}

void TvbsForm::documentClosed(Twinform *w)
{
    if (!w)
        return;
    // The QPointer fields may already be null while the window is destroyed, so a null pointer is
    // treated as a match for the closed document too.
    if (w == m_passDoc || m_passDoc.isNull()) {
        m_ana.cancel();
        m_ana.Editor = nullptr;
    }
    // The writer is detached only when its editor is the closed window's text, compared by
    // address.
    if (m_writer.Editor() == &w->text())
        m_writer.setEditor(nullptr);
    if (w == m_doc || m_doc.isNull()) {
        m_doc = nullptr;
        m_ord.clear();
    }
    // -1 means no member is pending, so chooseMember will not replace typed letters in a closed
    // document.
    if (w == m_memberDoc || m_memberDoc.isNull())
        m_memberStart = -1;
}

// --- Passes --------------------------------------------------------------

Twinform *TvbsForm::actOn()
{
    // Each command acts on the active window and binds the box to it first; with no active window
    // the binding is left as it was and null is returned.
    Twinform *w = m_host->activeWin();
    if (w)
        bind(w);
    return w;
}

// A pass is refused while another runs, which also covers a button pressed during OnPump's
// processEvents; toLine is a block number, and RegistrerAlt passes -1 for the whole script.
void TvbsForm::runPass(Twinform *w, int toLine)
{
    if (!w || m_ana.busy())
        return;
    // m_passDoc and the analyser's Editor are set only around registerAll and cleared right after,
    // so no pointer into a document outlives the pass.
    m_passDoc = w;
    m_ana.Editor = &w->text();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_ana.registerAll(toLine);
    QApplication::restoreOverrideCursor();
    m_ana.Editor = nullptr;
    m_passDoc = nullptr;
    refreshLists();
}

void TvbsForm::RegistrerAlt()
{
    runPass(actOn(), -1);
}

void TvbsForm::RegistrerLinje()
{
    Twinform *w = actOn();
    if (!w)
        return;
    TDocText &t = w->text();
    // The line is the block holding the selection start; e.g. a caret in the third line passes 2.
    runPass(w, t.document()->findBlock(t.SelStart()).blockNumber());
}

// Resetting the three models makes the tables and the info list re-read the analyser's data;
// OnPump calls this during long passes as well.
void TvbsForm::refreshLists()
{
    m_infoModel->reset();
    m_objModel->reset();
    m_varModel->reset();
}

// --- Typing help -----------------------------------------------------------

void TvbsForm::typedText(QChar c, int caretBefore)
{
    // Nothing is tracked without a bound document; caretBefore is the caret position before the
    // key, where the character went in.
    if (m_doc.isNull())
        return;
    // A blank ends the word, a dot may start a member lookup, a word character grows the word and
    // anything else ends it.
    if (c == u' ') {
        m_ord.clear();
    } else if (c == u'.') {
        // The dot went in where the caret stood when it was pressed; a key
        // typed before its release may already have moved the caret on.
        TDocText &t = m_doc->text();
        const QTextBlock block = t.document()->findBlock(caretBefore);
        // Example: with the block at position 100 and caretBefore 105, column is 5 and the word is
        // lastWord of the line at column 5, the text ahead of the dot; m_memberStart becomes 106,
        // just after the dot.
        const int column = caretBefore - block.position();
        const QString word = ScriptBox::lastWord(block.text(), column);
        m_ord.clear();
        // The lookup runs only for a word that may name an object and a dot outside a string; the
        // member start and document are recorded so chooseMember can replace letters typed after
        // the dot.
        if (ScriptBox::mayBeObject(word) && ScriptBox::outsideQuotes(block.text(), column)) {
            m_memberStart = caretBefore + 1;
            m_memberDoc = m_doc;
            InsertOrdS(word);
        }
    } else if (ScriptBox::growsWord(c)) {
        // With Struktur on, each new letter searches the tree from the top for the word so far and
        // selects and shows the first match.
        m_ord.letter(c, caretBefore);
        if (m_folg->isChecked()) {
            const int i = ScriptBox::findWord(m_struktur.tree(), m_ord.ord(), -1);
            if (i >= 0) {
                m_struktur.select(m_struktur.Node(i));
                showEntry(m_struktur.Selected());
            }
        }
    } else
        m_ord.clear();
    // The word field mirrors m_ord after every key, blank after a reset.
    m_wordEdit->setText(m_ord.ord());
}

void TvbsForm::typedEnter(int endedLine)
{
    // Enter either closes a block or runs a pass over the ended line; both ways the word ends.
    InsertObject(endedLine);
    m_ord.clear();
    m_wordEdit->clear();
}

// Backspace hands m_ord the caret after the deletion, and the field shows the word that remains.
void TvbsForm::typedBackspace(int caretAfter)
{
    if (m_doc.isNull())
        return;
    m_ord.backspace(caretAfter);
    m_wordEdit->setText(m_ord.ord());
}

void TvbsForm::typedOther()
{
    m_ord.clear();
    m_wordEdit->clear();
}

// A negative line or no bound document does nothing.
void TvbsForm::InsertObject(int lineIndex)
{
    if (m_doc.isNull() || lineIndex < 0)
        return;
    TDocText &t = m_doc->text();
    // The closing line is written only while a word was being typed and ScriptBox::closingLine
    // gives a non-empty text for the ended line; otherwise the ended line alone is analysed by
    // runPass.
    if (!m_ord.isEmpty()) {
        const QTextBlock ended = t.document()->findBlockByNumber(lineIndex);
        const QString closing = ended.isValid() ? ScriptBox::closingLine(ended.text()) : QString();
        if (!closing.isEmpty()) {
            // The caret stands at the start of the line Enter made: an empty
            // line and the closing line go in front of it, the caret stays.
            const int p = t.SelStart();
            t.setSelText(QStringLiteral("\r\n") + closing + QStringLiteral("\r\n"));
            t.setSelStart(p);
            return;
        }
    }
    runPass(m_doc, lineIndex);
}

void TvbsForm::InsertOrdS(const QString &word)
{
    // The info box is cleared first so it holds only the outcome of this lookup; findInRec returns
    // the type recorded for the word, empty when the word is unknown.
    m_ana.clearInfo();
    const QString type = m_ana.findInRec(word);
    if (!type.isEmpty()) {
        m_objEdit->setText(type);
        if (m_folg->isChecked())
            findStrukturNode(type);
        // With Popup on, the members go into the list, which takes the keys; otherwise focus
        // returns to the document right away.
        if (m_popup->isChecked())
            LoadBox(type);
        else
            focusDocument();
    } else {
        // An unknown word is reported in the info list and every field showing a former object is
        // cleared, so no stale member list can be chosen from.
        m_ana.addInfo(QStringLiteral("Ukendt objekt: ") + word, 10);
        m_objEdit->clear();
        m_wordEdit->clear();
        m_box->clear();
        m_struktur.collapseAll();
        focusDocument();
    }
    // The info model is reset on both paths, since clearInfo and addInfo changed its data.
    m_infoModel->reset();
}

void TvbsForm::LoadBox(const QString &type)
{
    // Members come from the structure tree for the type name, each with its icon from the Objekt
    // set.
    m_box->clear();
    for (const ScriptBox::Member &m : ScriptBox::members(m_struktur.tree(), type))
        m_box->addItem(new QListWidgetItem(strukturIkon(TIkonSet::Objekt, m.icon), m.text));
    // With no members the list stays empty and focus is not moved.
    if (m_box->count() > 0) {
        m_box->setCurrentRow(0);
        // The list is in another window than the document: that window must
        // become the active one, or the arrow keys and Enter stay in the editor.
        if (!isVisible())
            show();
        raise();
        activateWindow();
        m_box->setFocus(Qt::PopupFocusReason);
        // The word is reset because the next keys go to the list, not the document.
        m_ord.clear();
    }
}

void TvbsForm::chooseMember(const QString &text)
{
    if (text.isEmpty())
        return;
    // Letters typed after the dot before the list took the keys are the
    // start of the member: the member replaces them.
    if (Twinform *w = m_host->activeWin(); w && w == m_memberDoc && m_memberStart >= 0) {
        TDocText &t = w->text();
        const int caret = t.SelStart();
        const QTextBlock block = t.document()->findBlock(caret);
        // Replacement needs the dot's document, no selection, the caret on the dot's line at or
        // after the member start, and every character between them part of the word before the
        // caret. Example: member start 106 and caret 108 after typing Ec selects those two
        // characters, so Echo replaces them instead of following them.
        if (t.SelLength() == 0 && caret >= m_memberStart && m_memberStart >= block.position()
            && ScriptBox::lastWord(block.text(), caret - block.position()).size() >= caret - m_memberStart) {
            t.setSelStart(m_memberStart);
            t.setSelLength(caret - m_memberStart);
        }
    }
    // The member start is used once; a later choice writes at the caret without replacing.
    m_memberStart = -1;
    writeAtCaret(text);
    // With Struktur on, the tree shows the node for the object type in the type field.
    if (m_folg->isChecked()) {
        const int i = ScriptBox::findTypeNode(m_struktur.tree(), m_objEdit->text());
        if (i >= 0) {
            ScriptBox::showNode(m_struktur, i);
            showEntry(m_struktur.Selected());
        }
    }
    focusDocument();
}

// The active window is bound and the writer retargeted to its text before writing, so the text
// lands in whatever document is active now.
void TvbsForm::writeAtCaret(const QString &text)
{
    Twinform *w = actOn();
    if (!w)
        return;
    m_writer.setEditor(&w->text());
    m_writer.UdskrivKoden(text);
}

void TvbsForm::focusDocument()
{
    Twinform *w = m_host->activeWin();
    if (!w)
        return;
    // The box is a window of its own: the document's window is made the
    // active one again, so typing goes on where it left off.
    if (QWidget *top = w->window(); top && top != window()) {
        top->raise();
        top->activateWindow();
    }
    w->text().SetFocus();
}

// --- Structure --------------------------------------------------------------

void TvbsForm::findStrukturNode(const QString &text)
{
    // A negative index means no node with that text; the tree is then left as it is.
    const int i = ScriptBox::findNode(m_struktur.tree(), text);
    if (i < 0)
        return;
    ScriptBox::showNode(m_struktur, i);
    showEntry(m_struktur.Selected());
}

// The node's payload is split into its definition and syntax texts; a null node clears both and
// disables the entry's Find button.
void TvbsForm::showEntry(TStrukturNode *n)
{
    m_entryFind->setEnabled(n != nullptr);
    if (!n) {
        m_definition->clear();
        m_syntax->clear();
        return;
    }
    const StrukturLib::PayloadFields f = StrukturLib::splitPayload(n->payload());
    m_definition->setPlainText(f.definition);
    m_syntax->setPlainText(f.syntax);
}

void TvbsForm::searchTree(const QString &word)
{
    // A blank word or an empty structure does nothing; otherwise the word also becomes the host's
    // find text.
    if (word.trimmed().isEmpty() || m_struktur.Count() == 0)
        return;
    m_host->setFindText(word);
    // The search is given the selected node's index as its start, so repeated searches for the
    // same word move on from the last match.
    const int i = ScriptBox::findWord(m_struktur.tree(), word, m_struktur.getTheSelectedIndex());
    if (i >= 0) {
        ScriptBox::showNode(m_struktur, i);
        showEntry(m_struktur.Selected());
        m_tree->setFocus();
    } else {
        // Nothing matches: the search starts over from the top next time.
        m_struktur.collapseAll();
        m_struktur.select(m_struktur.Node(0));
        showEntry(m_struktur.Selected());
    }
}

void TvbsForm::findCurrentWord()
{
    // The word at the active document's caret when the button is pressed,
    // by mouse or key alike; the pointer resting on it only shows it early.
    Twinform *w = actOn();
    if (!w)
        return;
    m_writer.setEditor(&w->text());
    // FindOrdAttribut reads the word at the caret of the writer's editor, the same call the hover
    // in eventFilter makes.
    const QString word = m_writer.FindOrdAttribut();
    m_wordEdit->setText(word);
    searchTree(word);
}

void TvbsForm::Opdater()
{
    // The selected node's text is kept because reloading replaces the nodes; the node is found
    // again by text afterwards.
    const QString selected = m_struktur.Selected() ? m_struktur.Selected()->text : QString();
    // A running pass is stopped before the structures it reads are reloaded.
    m_ana.cancel();
    loadStructures(true);
    // The analyser copied the old structure; its current nodes go with it.
    m_ana.valuesReloaded();
    if (!selected.isEmpty())
        findStrukturNode(selected);
}

void TvbsForm::RensLister()
{
    // The analyser's lists are cleared first and the views reset to match; the type, search,
    // member, definition and syntax fields and the progress bar are emptied, while the loaded
    // structures stay.
    m_ana.clearLists();
    refreshLists();
    m_objEdit->clear();
    m_search->clear();
    m_box->clear();
    m_struktur.collapseAll();
    m_definition->clear();
    m_syntax->clear();
    m_bar->setValue(0);
}

// This and the next two accessors return what the type field and the definition and syntax panes
// show.
QString TvbsForm::objektType() const
{
    return m_objEdit->text();
}

QString TvbsForm::definitionText() const
{
    return m_definition->toPlainText();
}

QString TvbsForm::syntaxText() const
{
    return m_syntax->toPlainText();
}

// The value is remembered for saveSettings; the check box is updated with its signal blocked,
// since its toggled signal calls this method.
void TvbsForm::setStorFont(bool on)
{
    m_settings.storFont = on;
    if (m_storFont->isChecked() != on) {
        const QSignalBlocker b(m_storFont);
        m_storFont->setChecked(on);
    }
    QFont f = font();
    // Large font is 10 points and small 8; the line edits then get a fixed height of points plus
    // 20, so 30 or 28.
    f.setPointSize(on ? 10 : 8);
    for (QWidget *w : std::initializer_list<QWidget *>{m_objView, m_varView, m_box, m_infoView, m_objEdit, m_wordEdit,
                                                       m_entryEdit, m_search, m_tree, m_definition, m_syntax})
        w->setFont(f);
    m_infoModel->setFont(f);
    const int rowHeight = f.pointSize() + 20;
    for (QLineEdit *e : {m_objEdit, m_wordEdit, m_entryEdit, m_search})
        e->setFixedHeight(rowHeight);
}

// Position and size come from the window, the side widths and lower pane heights from the
// splitters, each only when the splitter has the expected number of panes; the middle width is not
// stored. The result and any error text come from TVbsSettings::write.
bool TvbsForm::saveSettings(QString *error) const
{
    TVbsSettings s = m_settings;
    s.top = y();
    s.left = x();
    s.width = width();
    s.height = height();
    const QList<int> sizes = m_split->sizes();
    if (sizes.size() == 3) {
        s.leftWidth = sizes.at(0);
        s.rightWidth = sizes.at(2);
    }
    if (m_leftSplit->sizes().size() == 2)
        s.variableHeight = m_leftSplit->sizes().at(1);
    if (m_middleSplit->sizes().size() == 2)
        s.infoHeight = m_middleSplit->sizes().at(1);
    return s.write(m_host->paths().optdir, error);
}

bool TvbsForm::eventFilter(QObject *o, QEvent *e)
{
    // Hovering the word Find button shows the word at the active document's caret and leaving
    // clears it; a hover with no active window leaves the field as it is.
    if (o == m_wordFind && (e->type() == QEvent::Enter || e->type() == QEvent::Leave)) {
        // The button searches the word at the document's caret while the pointer is on it.
        if (Twinform *w = m_host->activeWin(); e->type() == QEvent::Enter && w) {
            m_writer.setEditor(&w->text());
            m_wordEdit->setText(m_writer.FindOrdAttribut());
        } else if (e->type() == QEvent::Leave)
            m_wordEdit->clear();
    } else if (o == m_entryFind && (e->type() == QEvent::Enter || e->type() == QEvent::Leave)) {
        // The entry field shows the selected node's text only while the pointer is on its Find
        // button.
        m_entryEdit->setText(e->type() == QEvent::Enter && m_struktur.Selected() ? m_struktur.Selected()->text : QString());
    } else if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter on the member list writes the current member and is consumed, so the list does not
        // act on it as well.
        if (enter && o == m_box && m_box->currentItem()) {
            chooseMember(m_box->currentItem()->text());
            return true;
        }
        if (k->key() == Qt::Key_Escape && o == m_box) {
            // No member wanted: typing goes on in the document.
            m_memberStart = -1;
            focusDocument();
            return true;
        }
        // Enter on an information line writes that line's text through chooseMember, like a
        // double-click.
        if (enter && o == m_infoView && m_infoView->currentIndex().isValid()) {
            chooseMember(m_infoView->currentIndex().data().toString());
            return true;
        }
        // Enter on the tree writes the selected node's text at the caret.
        if (enter && o == m_tree && m_struktur.Selected()) {
            writeAtCaret(m_struktur.Selected()->text);
            return true;
        }
    }
    // Every other event, and every key not handled above, goes on to the normal handling.
    return QWidget::eventFilter(o, e);
}

// Closing the box stops a running pass; the event is accepted, so the window closes.
void TvbsForm::closeEvent(QCloseEvent *e)
{
    m_ana.cancel();
    e->accept();
}

} // namespace taglund
