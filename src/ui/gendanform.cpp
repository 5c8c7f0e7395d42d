/*
 * Builds the restore dialog from rows and notes, then waits for one of three buttons. The tree's
 * check boxes hold the selection: valgte reads them, opdaterKnapper enables Gendan and Slet from
 * them, and vaelg stores the choice and the ticked row indices in m_svar before accepting. spoerg
 * runs the dialog modally and returns m_svar. If the box is closed without a button, m_svar keeps
 * its default of Senere with no rows.
 */
#include "ui/gendanform.h"
#include "ui/controls.h"
#include "ui/questions.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace taglund::ui {

TGendanform::TGendanform(const QList<TGendanRaekke> &raekker, const QStringList &noter, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TGendanform"));
    setWindowTitle(QStringLiteral("Gendan dokumenter"));
    setAccessibleName(windowTitle());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);

    auto *tekst = new QLabel(QStringLiteral("Taglund blev ikke afsluttet normalt. Disse dokumenter kan gendannes:"), this);
    tekst->setWordWrap(true);
    layout->addWidget(tekst);

    m_liste = new QTreeWidget(this);
    m_liste->setAccessibleName(QStringLiteral("Dokumenter der kan gendannes"));
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setHeaderLabels({QStringLiteral("Dokument"), QStringLiteral("Mappe"), QStringLiteral("Kopi taget"),
                              QStringLiteral("Bemærkning")});
    const QLocale dansk(QLocale::Danish, QLocale::Denmark);
    for (const TGendanRaekke &r : raekker) {
        auto *item = new QTreeWidgetItem(m_liste);
        item->setText(0, r.navn);
        item->setText(1, QDir::toNativeSeparators(r.mappe));
        // A missing time shows an empty cell. A valid time is shown in local time, with Danish
        // month names, in day-month-year order.
        item->setText(2, r.tid.isValid() ? dansk.toString(r.tid.toLocalTime(), QStringLiteral("d. MMMM yyyy HH:mm:ss"))
                                         : QString());
        item->setText(3, r.bemaerkning);
        item->setToolTip(1, item->text(1));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Rows are added in the order of raekker, so the indices valgte returns index straight
        // back into the caller's list.
        item->setCheckState(0, r.valgt ? Qt::Checked : Qt::Unchecked);
    }
    m_liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_liste->header()->setStretchLastSection(true);
    layout->addWidget(m_liste, 1);

    QStringList fravalgt;
    for (const TGendanRaekke &r : raekker)
        if (!r.valgt)
            fravalgt << r.navn;
    // The warning names every unticked row, joined by commas, and picks the singular or plural
    // sentence by their count.
    if (!fravalgt.isEmpty()) {
        auto *advarsel = new QLabel(
            (fravalgt.size() == 1 ? QStringLiteral("%1 er ændret, siden kopien blev taget, og er derfor ikke valgt.")
                                  : QStringLiteral("%1 er ændret, siden kopierne blev taget, og er derfor ikke valgt."))
                    .arg(fravalgt.join(QStringLiteral(", ")))
                + QStringLiteral(" Gendannes en af dem alligevel, spørger Gem, før filen overskrives."),
            this);
        advarsel->setObjectName(QStringLiteral("fravalgt"));
        advarsel->setWordWrap(true);
        layout->addWidget(advarsel);
    }

    if (!noter.isEmpty()) {
        auto *noteBoks = new QPlainTextEdit(noter.join(u'\n'), this);
        noteBoks->setReadOnly(true);
        noteBoks->setAccessibleName(QStringLiteral("Kopier der ikke kan gendannes"));
        // Caps the notes box at up to four lines plus two spare line heights: one note allows 3
        // lines, seven notes allow 6.
        noteBoks->setMaximumHeight(noteBoks->fontMetrics().lineSpacing() * (std::min<int>(int(noter.size()), 4) + 2));
        layout->addWidget(noteBoks);
    }

    auto *knapper = new QHBoxLayout;
    knapper->addStretch(1);
    m_gendan = namedButton(QStringLiteral("Gendan"), this);
    m_slet = namedButton(QStringLiteral("Slet"), this);
    m_senere = namedButton(QStringLiteral("Senere"), this);
    m_gendan->setDefault(true);
    knapper->addWidget(m_gendan);
    knapper->addWidget(m_slet);
    knapper->addWidget(m_senere);
    layout->addLayout(knapper);

    connect(m_gendan, &QPushButton::clicked, this, [this] { vaelg(TGendanSvar::Valg::Gendan); });
    connect(m_slet, &QPushButton::clicked, this, [this] { vaelg(TGendanSvar::Valg::Slet); });
    connect(m_senere, &QPushButton::clicked, this, [this] { vaelg(TGendanSvar::Valg::Senere); });
    // Toggling a check box emits itemChanged, which re-evaluates the buttons.
    connect(m_liste, &QTreeWidget::itemChanged, this, &TGendanform::opdaterKnapper);
    // Called once here, so a list with nothing ticked, or with no rows at all, opens with Gendan
    // and Slet disabled.
    opdaterKnapper();
    resize(720, 360);
}

QList<int> TGendanform::valgte() const
{
    QList<int> ud;
    for (int i = 0; i < m_liste->topLevelItemCount(); ++i)
        if (m_liste->topLevelItem(i)->checkState(0) == Qt::Checked)
            ud.append(i);
    return ud;
}

QPushButton *TGendanform::knap(TGendanSvar::Valg valg) const
{
    switch (valg) {
    case TGendanSvar::Valg::Gendan:
        return m_gendan;
    case TGendanSvar::Valg::Slet:
        return m_slet;
    case TGendanSvar::Valg::Senere:
        return m_senere;
    }
    return nullptr;
}

void TGendanform::opdaterKnapper()
{
    const bool nogen = !valgte().isEmpty();
    m_gendan->setEnabled(nogen);
    m_slet->setEnabled(nogen);
}

void TGendanform::vaelg(TGendanSvar::Valg valg)
{
    const QList<int> v = valgte();
    // Senere is accepted with no rows. Gendan and Slet return without closing when nothing is
    // ticked.
    if (valg != TGendanSvar::Valg::Senere && v.isEmpty())
        return;
    // Slet closes only after a Ja. The question names the count, so three ticked rows ask about
    // "de 3 kopier". A Nej leaves the box open.
    if (valg == TGendanSvar::Valg::Slet
        && !askYesNo(this, v.size() == 1 ? QStringLiteral("Skal kopien slettes? Ændringerne i den går tabt.")
                                         : QStringLiteral("Skal de %1 kopier slettes? Ændringerne i dem går tabt.")
                                               .arg(v.size())))
        return;
    m_svar.valg = valg;
    // Senere always reports an empty row list, whatever is ticked.
    m_svar.valgte = valg == TGendanSvar::Valg::Senere ? QList<int>() : v;
    accept();
}

TGendanSvar TGendanform::spoerg(QWidget *parent, const QList<TGendanRaekke> &raekker, const QStringList &noter)
{
    TGendanform box(raekker, noter, parent);
    // exec's result is ignored; the answer comes only from m_svar.
    box.exec();
    return box.svar();
}

} // namespace taglund::ui
