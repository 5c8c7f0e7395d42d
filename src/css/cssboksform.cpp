/*
 * Builds and drives the tool dialog that composes a CSS container rule and holds the template
 * tabs. The container tab's fields are made through TFeltBygger objects the form owns, and each
 * binds its widgets to fields of the record m_k, so an edit reaches the record at once and vis()
 * copies record changes back into the widgets. The write buttons turn the record into lines
 * through CssKontainer and pass them to the host TCssVaert, but only after checking that the host
 * has a document open. Preview saves the lines as a stylesheet and asks the host to show it. Each
 * group's write button reaches udskrivGruppe with its own caption, and that caption decides what
 * is written.
 */
#include "css/cssboksform.h"

#include "css/cssfelter.h"
#include "css/csspreview.h"
#include "css/cssvaert.h"
#include "ui/controls.h"
#include "ui/genvejsbogstaver.h"
#include "ui/questions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace taglund {

// Qt::Tool makes the box a tool window over its parent. All pages and the bottom row are built
// before the button lookups below, because those lookups search the finished widgets.
TCssBoksForm::TCssBoksForm(TCssVaert *vaert, QWidget *parent) : QDialog(parent, Qt::Tool), m_vaert(vaert)
{
    setWindowTitle(QStringLiteral("Css boksen"));
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(side(bygKontainer()), QStringLiteral("Kontainer"));
    m_tabs->addTab(side(bygRulletekst()), QStringLiteral("Rulletekst"));
    m_tabs->addTab(side(bygStarwars()), QStringLiteral("Starwars rulletekst"));
    m_tabs->addTab(side(bygArtikel()), QStringLiteral("Artikelkolonne"));
    top->addWidget(m_tabs);
    auto *bund = new QHBoxLayout;
    addKnap(bund, QStringLiteral("Information"), QStringLiteral("Information angående CSS-boksen"),
            [this] { m_vaert->hjaelp(QStringLiteral("Information"), QStringLiteral("Css boksen")); });
    bund->addStretch();
    addKnap(bund, QStringLiteral("Luk boksen"), QStringLiteral("Luk boksen"), [this] { close(); });
    top->addLayout(bund);
    // A tab with no button of that caption gets a null entry, and the tab-change handler skips
    // null entries.
    for (int i = 0; i < 4; ++i) {
        m_hovedKnap[i] = knapPaaSide(m_tabs->widget(i), i == 0 ? QStringLiteral("Udskriv valgte") : QStringLiteral("Udskriv"));
        // Each tab's fields by Alt and a letter; only the shown tab's letters are live.
        ui::tildelGenvejsbogstaver(m_tabs->widget(i));
    }
    // Moving to another tab makes that tab's main write the dialog's default button, so Enter
    // writes what is in view. An index of -1 (no tab) or a null entry changes nothing.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < 4 && m_hovedKnap[i])
            m_hovedKnap[i]->setDefault(true);
    });
    // Enter presses the button that has the focus, elsewhere the tab's main write.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true);
    // Tab 0 is current at start, and bygKontainer always adds its "Udskriv valgte" button, so this
    // entry is set.
    m_hovedKnap[0]->setDefault(true);
    // Every field in view at once: the box is as large as its fields need.
    adjustSize();
}

// Searches the page and all its descendants and returns the first push button whose caption
// matches exactly, or null if there is none.
QPushButton *TCssBoksForm::knapPaaSide(QWidget *side, const QString &caption)
{
    for (QPushButton *b : side->findChildren<QPushButton *>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

TCssBoksForm::~TCssBoksForm() = default;

// Returns the page unchanged. Every tab passes through it before addTab.
QWidget *TCssBoksForm::side(QWidget *content)
{
    return content;
}

// Each builder stays in m_byggere for the form's life. Because the vector holds unique_ptrs, the
// returned pointer stays valid when later builders are added. The info callback opens the host's
// help under "CSS" with the property name, for example "border-style".
TFeltBygger *TCssBoksForm::bygger(QGridLayout *grid)
{
    m_byggere.push_back(std::make_unique<TFeltBygger>(
        grid, [this](const QString &egenskab) { m_vaert->hjaelp(QStringLiteral("CSS"), egenskab); }));
    return m_byggere.back().get();
}

// The click handler is connected with the form as its context, so it is dropped together with the
// form. An empty hint leaves the tooltip unset.
QPushButton *TCssBoksForm::lavKnap(const QString &caption, const QString &hint, std::function<void()> f)
{
    QPushButton *b = ui::namedButton(caption, this);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    connect(b, &QPushButton::clicked, this, std::move(f));
    return b;
}

QPushButton *TCssBoksForm::addKnap(QLayout *l, const QString &caption, const QString &hint, std::function<void()> f)
{
    QPushButton *b = lavKnap(caption, hint, std::move(f));
    l->addWidget(b);
    return b;
}

// The current page is searched before the whole form, so a caption that is used on more than one
// tab finds the one in view. The second pass is recursive, so it also covers the bottom row and
// every other tab. A hint matches only buttons whose caption has at most one character:
// knap("Simpel tekstboks med ramme") finds the preset captioned "2".
QPushButton *TCssBoksForm::knap(const QString &captionOrHint) const
{
    // The cast only lets this const method put the form into a list of non-const widgets.
    QList<QWidget *> order{m_tabs->currentWidget(), const_cast<TCssBoksForm *>(this)};
    for (QWidget *w : order)
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->text() == captionOrHint || (b->toolTip() == captionOrHint && b->text().size() <= 1))
                return b;
    return nullptr;
}

// Builders refresh only the widgets they made. The shadow radio buttons belong to no builder, so
// they are checked here from m_k.skyggeType. setChecked does not fire idClicked, so nothing is
// written back to the record.
void TCssBoksForm::vis()
{
    for (auto &b : m_byggere)
        b->vis();
    // A skyggeType outside 0 to 2 has no button, and the radios are left as they are.
    if (m_skyggeValg && m_skyggeValg->button(m_k.skyggeType))
        m_skyggeValg->button(m_k.skyggeType)->setChecked(true);
}

// Every write starts with this check. Without a document it shows CssBeskeder's message for that
// case, and the caller stops.
bool TCssBoksForm::dokumentAabent()
{
    if (m_vaert->harDokument())
        return true;
    ui::showInfo(this, CssBeskeder::ingenDokumenter());
    return false;
}

// The stylesheet path comes from the host's program directory and the preview page. If saving
// fails, CssPreview's error text is shown and no preview opens. It returns true only when the file
// was saved and the host was asked to show s.entry.
bool TCssBoksForm::gemOgVis(const TCssPreviewSide &s, const QStringList &lines)
{
    QString message;
    if (!CssPreview::gem(CssPreview::stilarkSti(m_vaert->programdir(), s), lines, &message)) {
        ui::showError(this, message);
        return false;
    }
    m_vaert->visPreview(s.entry);
    return true;
}

// ---- "Kontainer" ----------------------------------------------------

QWidget *TCssBoksForm::bygKontainer()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    auto *presets = new QHBoxLayout;
    // Preset n uses hints[n - 1], so the array must keep its six entries in this order.
    static const char *const hints[] = {"Simpel tekstboks", "Simpel tekstboks med ramme",
                                        "Simpel tekstboks med skygge", "Simpel tekstboks med tekst definitioner",
                                        "Simpel tekstboks med positionsbestemmelse", "Simpel tekstboks med bokstype"};
    // A preset overwrites fields of m_k. preview() reads the record, not the widgets, so it would
    // show the preset anyway; vis() is what makes the fields display the new values.
    for (int n = 1; n <= 6; ++n)
        addKnap(presets, QString::number(n), QString::fromUtf8(hints[n - 1]), [this, n] {
            CssKontainer::preset(m_k, n);
            vis();
            preview();
        });
    presets->addStretch();
    v->addLayout(presets);

    // Three columns of groups, so the whole tab is in view on a common screen.
    auto *cols = new QHBoxLayout;
    cols->setSpacing(4);
    v->addLayout(cols);
    QVBoxLayout *kolonner[3];
    for (QVBoxLayout *&k : kolonner) {
        k = new QVBoxLayout;
        cols->addLayout(k);
    }
    // Bokstype, Ramme, Boksskygge, Baggrundsfarve, Tekst, Margin og padding,
    // Position, and the rule frame last.
    static const int kolonneAf[] = {0, 0, 1, 0, 2, 1, 2, 1};
    int placed = 0;
    // Each group gets its own grid and builder. After the group's fields, a new row holds its
    // write button across the five field columns. udskrivGruppe compares against that caption, so
    // a caption changed here must also be changed there.
    auto gruppe = [&](std::function<void(TFeltBygger &)> fields, const QString &knapTekst) {
        auto *box = new QGroupBox(page);
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(6, 4, 6, 4);
        TFeltBygger *b = bygger(grid);
        fields(*b);
        b->nyRaekke();
        grid->addWidget(lavKnap(knapTekst, QString(), [this, knapTekst] { udskrivGruppe(knapTekst); }),
                        b->raekke(), 0, 1, 5);
        kolonner[kolonneAf[placed]]->addWidget(box);
        ++placed;
    };
    // Putting the kMedtagIkke entry first in each choice list makes it index 0, which is the entry
    // valg falls back to when the record's value is not in the list.
    const QStringList medtagIkke{QString::fromLatin1(kMedtagIkke)};

    gruppe([&](TFeltBygger &b) {
        b.flag(QStringLiteral("Bokstype"), &m_k.bokstype);
        b.valg(QStringLiteral("box-sizing: "), medtagIkke + QStringList{"border-box", "content-box", "initial", "inherit"},
               &m_k.boxSizing);
        b.info(QStringLiteral("box-sizing"));
        b.valg(QStringLiteral("display: "),
               medtagIkke + QStringList{"inline", "block", "flex", "inline-block", "inline-flex", "inline-table",
                                        "list-item", "run-in", "table", "table-caption", "table-column-group",
                                        "table-header-group", "table-footer-group", "table-row-group", "table-cell",
                                        "table-column", "table-row", "none", "initial", "inherit"},
               &m_k.display);
        b.info(QStringLiteral("display"));
    }, QStringLiteral("Udskriv bokstype"));

    gruppe([&](TFeltBygger &b) {
        b.flag(QStringLiteral("Ramme"), &m_k.ramme);
        b.info(QStringLiteral("border"));
        // rammeTyper has no kMedtagIkke entry, so its fallback entry is its first one, "none".
        b.valg(QStringLiteral("border-style: "), rammeTyper(), &m_k.borderStyle);
        b.info(QStringLiteral("border-style"));
        b.tal(QStringLiteral("border-width: "), &m_k.borderWidth);
        // There is no medtag call here, so the reset button still goes to column 3 and column 2 of
        // this row stays empty.
        b.nulstil(QString(), [this] { m_k.borderWidth = QStringLiteral("1"); });
        b.info(QStringLiteral("border-width"));
        b.tal(QStringLiteral("border-radius: "), &m_k.borderRadius);
        b.medtag(&m_k.medRadius);
        b.nulstil(QString(), [this] { m_k.borderRadius = QStringLiteral("7"); });
        b.info(QStringLiteral("border-radius"));
        b.farve(QStringLiteral("border-color: "), &m_k.borderColor);
        b.info(QStringLiteral("border-color"));
    }, QStringLiteral("Udskriv ramme"));

    gruppe([&](TFeltBygger &b) {
        b.flag(QStringLiteral("Boksskygge"), &m_k.skygge);
        b.info(QStringLiteral("box-shadow"));
        // The two shadow offsets accept a leading minus; blur does not.
        b.tal(QStringLiteral("h-shadow: "), &m_k.hShadow, true);
        b.nulstil(QStringLiteral("Sæt horisontal skygge til 0px"), [this] { m_k.hShadow = QStringLiteral("0"); });
        b.tal(QStringLiteral("v-shadow: "), &m_k.vShadow, true);
        b.nulstil(QStringLiteral("Sæt vertikal skygge til 0px"), [this] { m_k.vShadow = QStringLiteral("0"); });
        b.tal(QStringLiteral("blur: "), &m_k.blur);
        b.medtag(&m_k.medBlur);
        b.nulstil(QString(), [this] { m_k.blur = QStringLiteral("8"); });
        const QString hint = QStringLiteral("Skyggefarven kan indføres manuelt eller vælges fra farveboksen.");
        b.farve(QStringLiteral("Skyggefarve: "), &m_k.skyggeFarve, hint);
        b.farve(QStringLiteral("Lys skyggefarve: "), &m_k.lysSkyggeFarve, hint);
        b.overskrift(QStringLiteral("Bokstype"));
        b.nyRaekke();
        // The shadow type is a radio group outside the builder. Id i belongs to typer[i], and a
        // click stores that id in m_k.skyggeType.
        auto *valg = new QButtonGroup(b.grid()->parentWidget());
        const QStringList typer{QStringLiteral("Normal skygge"), QStringLiteral("Inset boks"), QStringLiteral("Outset boks")};
        auto *row = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            auto *r = new QRadioButton(typer[i], b.grid()->parentWidget());
            r->setChecked(m_k.skyggeType == i);
            valg->addButton(r, i);
            row->addWidget(r);
        }
        connect(valg, &QButtonGroup::idClicked, this, [this](int id) { m_k.skyggeType = id; });
        b.grid()->addLayout(row, b.raekke(), 0, 1, 5);
        // Kept so that vis() can check the button matching the record after a preset.
        m_skyggeValg = valg;
    }, QStringLiteral("Udskriv boksskygge"));

    gruppe([&](TFeltBygger &b) {
        b.flag(QStringLiteral("Baggrundsfarve"), &m_k.baggrund);
        b.farve(QStringLiteral("bg-color: "), &m_k.bgColor);
        b.info(QStringLiteral("background-color"));
    }, QStringLiteral("Udskriv baggrundsfarve"));

    gruppe([&](TFeltBygger &b) {
        b.flag(QStringLiteral("Tekst"), &m_k.tekst);
        b.farve(QStringLiteral("color: "), &m_k.color);
        b.info(QStringLiteral("color"));
        b.flag(QStringLiteral("text-align: justify"), &m_k.justify);
        b.flag(QStringLiteral("text-justify: distribute"), &m_k.distribute);
        b.tal(QStringLiteral("font-size:"), &m_k.fontSize);
        b.medtag(&m_k.medFontSize);
        b.nulstil(QString(), [this] { m_k.fontSize = QStringLiteral("14"); });
        b.info(QStringLiteral("font-size"));
    }, QStringLiteral("Udskriv tekstegenskaber"));

    gruppe([&](TFeltBygger &b) {
        b.flag(QStringLiteral("Margin og padding"), &m_k.marginPadding);
        b.talFire(QStringLiteral("magin: "), &m_k.margin);
        b.medtag(&m_k.medMargin);
        b.nulstil(QStringLiteral("Sæt alle margin værdier til første værdi"), [this] { CssKontainer::nulstilMargin(m_k); });
        b.info(QStringLiteral("margin"));
        b.talFire(QStringLiteral("padding: "), &m_k.padding);
        b.medtag(&m_k.medPadding);
        b.nulstil(QStringLiteral("Sæt alle margin værdier til første værdi"), [this] { CssKontainer::nulstilPadding(m_k); });
        b.info(QStringLiteral("padding"));
    }, QStringLiteral("Udskriv margin og padding"));

    gruppe([&](TFeltBygger &b) {
        b.flag(QStringLiteral("Position"), &m_k.position);
        b.valg(QStringLiteral("position: "),
               medtagIkke + QStringList{"static", "absolute", "fixed", "relative", "initial", "inherit"},
               &m_k.positionValg);
        b.info(QStringLiteral("position"));
        struct Felt {
            const char *label, *egenskab;
            QString *value;
            bool *med;
        };
        // Each entry makes one row: a number field, a Medtag box, a reset to 0 that also unticks
        // Medtag, and an info button for the CSS property in the second member.
        const Felt felter[] = {{"width: ", "width", &m_k.width, &m_k.medWidth},
                               {"height: ", "height", &m_k.height, &m_k.medHeight},
                               {"top:", "top", &m_k.top, &m_k.medTop},
                               {"left: ", "left", &m_k.left, &m_k.medLeft}};
        for (const Felt &f : felter) {
            b.tal(QString::fromLatin1(f.label), f.value);
            b.medtag(f.med);
            // The pointers are copied out because the reset runs on a later click, when felter and
            // f no longer exist. Capturing f itself would leave a dangling reference.
            QString *value = f.value;
            bool *med = f.med;
            b.nulstil(QStringLiteral("Sæt værdi til 0"), [value, med] {
                *value = QStringLiteral("0");
                *med = false;
            });
            b.info(QString::fromLatin1(f.egenskab));
        }
    }, QStringLiteral("Udskriv position"));

    // The rule frame goes through a builder but not through gruppe, so it has no write button of
    // its own. udskrivValgte reads its name and its class flag.
    auto *frame = new QGroupBox(page);
    auto *fg = new QGridLayout(frame);
    fg->setContentsMargins(6, 4, 6, 4);
    TFeltBygger *fb = bygger(fg);
    fb->flag(QStringLiteral("Medtag style-kode"), &m_k.styleKode,
             QStringLiteral("Anbringes i head-afdelingen: <style>EGENSKABER</style>"));
    fb->tekst(QStringLiteral("Navn"), &m_k.navn, QStringLiteral("Selector der også anvendes i attribut class=\"\""));
    auto *navnInfo = new QToolButton(frame);
    navnInfo->setText(QStringLiteral("?"));
    navnInfo->setToolTip(QStringLiteral("Information: Navn"));
    connect(navnInfo, &QToolButton::clicked, this, [this] {
        ui::showInfo(this, QStringLiteral("Det er vigtigt, at hver css-definition har et specifikt unikt navn!"));
    });
    // The name row's "?" sits in column 4, where TFeltBygger::info would place it, but it shows a
    // fixed message instead of the CSS help.
    fg->addWidget(navnInfo, fb->raekke(), 4);
    fb->flag(QStringLiteral("Medtag class-name"), &m_k.classNavn, QStringLiteral("Fx: .kontainer{...}"));
    // placed is 7 here, so the frame goes to column 1.
    kolonner[kolonneAf[placed]]->addWidget(frame);
    // The stretch keeps each column's groups at the top when the columns differ in height.
    for (QVBoxLayout *k : kolonner)
        k->addStretch();

    auto *knapper = new QHBoxLayout;
    // The constructor finds this button by its caption to make it tab 0's default, so the caption
    // must not change alone.
    addKnap(knapper, QStringLiteral("Udskriv valgte"), QString(), [this] { udskrivValgte(); });
    addKnap(knapper, QStringLiteral("Preview"), QStringLiteral("Preview med valgte egenskaber"), [this] { preview(); });
    knapper->addStretch();
    v->addLayout(knapper);
    v->addStretch();
    return page;
}

void TCssBoksForm::udskrivGruppe(const QString &knap)
{
    if (!dokumentAabent())
        return;
    QStringList lines;
    // Only bokstype, margin og padding and position are checked for emptiness; the other groups
    // are written whatever their fields hold.
    bool tom = false;
    if (knap == u"Udskriv bokstype") {
        tom = CssKontainer::bokstypeTom(m_k);
        lines = CssKontainer::bokstype(m_k);
    } else if (knap == u"Udskriv ramme") {
        lines = CssKontainer::ramme(m_k);
    } else if (knap == u"Udskriv boksskygge") {
        lines << CssKontainer::boksskygge(m_k);
    } else if (knap == u"Udskriv baggrundsfarve") {
        lines << CssKontainer::baggrund(m_k);
    } else if (knap == u"Udskriv margin og padding") {
        tom = CssKontainer::marginPaddingTom(m_k);
        lines = CssKontainer::marginPadding(m_k);
    } else if (knap == u"Udskriv position") {
        tom = CssKontainer::positionTom(m_k);
        lines = CssKontainer::position(m_k);
    } else if (knap == u"Udskriv tekstegenskaber") {
        lines = CssKontainer::tekst(m_k);
    }
    // An empty group shows the "nothing to write" message and writes nothing.
    if (tom) {
        ui::showInfo(this, CssBeskeder::intetAtUdskrive());
        return;
    }
    m_vaert->skrivLinjer({lines, false});
}

void TCssBoksForm::udskrivValgte()
{
    if (!dokumentAabent())
        return;
    // The name is checked only when "Medtag class-name" is ticked. An invalid name stops the write
    // and is shown in the message.
    if (m_k.classNavn && !CssKontainer::gyldigtKlassenavn(m_k.navn)) {
        ui::showInfo(this, CssBeskeder::ugyldigtNavn(m_k.navn));
        return;
    }
    m_vaert->skrivLinjer(CssKontainer::udskrivValgte(m_k));
}

// The container preview is made from m_k alone; the widgets are not read.
bool TCssBoksForm::preview()
{
    return gemOgVis(CssPreview::kontainer, CssKontainer::preview(m_k));
}

} // namespace taglund
