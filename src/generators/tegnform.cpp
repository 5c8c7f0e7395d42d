/*
 * Builds the character code box. It has a tool bar with one button per entry of tegnSaetKnapper, a
 * list showing the chosen set, and a code field. The code field is rebuilt from the list's current
 * row and two of the check boxes. Choosing a set reads its file and refills the list, and
 * selecting a row recomputes the text through tegnTekst. "Udskriv tegn" only emits udskriv;
 * Udskift and Annuller are bound to registered commands. laes and gem keep only the window
 * position.
 */
#include "generators/tegnform.h"
#include "core/commandregistry.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "generators/kommandoknap.h"
#include "generators/tegnkoder.h"
#include "ui/controls.h"
#include "ui/skaermplads.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace taglund {

namespace {

// The hint doubles as tooltip and status tip.
QCheckBox *afkrydsning(const QString &caption, const QString &hint, QWidget *parent)
{
    auto *c = new QCheckBox(caption, parent);
    c->setToolTip(hint);
    c->setStatusTip(hint);
    return c;
}

} // namespace

Ttegnform::Ttegnform(TProgramHost *host, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_host(host)
{
    setWindowTitle(QStringLiteral("Tegnkoder"));
    auto *top = new QVBoxLayout(this);

    auto *bar = new QToolBar(this);
    bar->setAccessibleName(QStringLiteral("Tegnsæt"));
    // saetKnapper is filled in this same order.
    for (const TTegnSaetKnap &k : tegnSaetKnapper()) {
        QAction *a = bar->addAction(k.caption);
        a->setToolTip(k.hint);
        a->setStatusTip(k.hint);
        if (QWidget *w = bar->widgetForAction(a))
            w->setAccessibleName(k.caption);
        // The file name is copied so each action's lambda keeps its own string.
        const QString fil = k.fil;
        connect(a, &QAction::triggered, this, [this, fil] { vaelgSaet(fil); });
        saetKnapper << a;
        // With the order B, 1, A, ß, IV, ½, ±, S, the separators give the groups B | 1 A | ß IV |
        // ½ ± | S.
        if (k.caption == u"B" || k.caption == u"A" || k.caption == u"IV" || k.caption == u"±")
            bar->addSeparator();
    }
    top->addWidget(bar);

    auto *midt = new QHBoxLayout;
    liste = new QListWidget(this);
    liste->setAccessibleName(QStringLiteral("Tegn"));
    liste->setFont(tegnListeSkrift());
    liste->setMinimumHeight(260);
    liste->setMaximumWidth(90);
    midt->addWidget(liste);

    auto *hoejre = new QVBoxLayout;
    tekstFelt = new QPlainTextEdit(this);
    tekstFelt->setAccessibleName(QStringLiteral("Kode"));
    tekstFelt->setMaximumHeight(80);
    hoejre->addWidget(tekstFelt);
    fontCheck = afkrydsning(QStringLiteral("Med fontdefinition"), QStringLiteral("Der indføres en span-kode med style"), this);
    mellemrumCheck = afkrydsning(QStringLiteral("Mellemrum efter tegnet"), QStringLiteral("Der indføres mellemrum efter tegnet"), this);
    nyLinjeCheck = afkrydsning(QStringLiteral("Flyt kursor til ny linje"),
                               QStringLiteral("Kursor flytter til ny linje i editoren efter udskrivningen"), this);
    for (QCheckBox *c : {fontCheck, mellemrumCheck, nyLinjeCheck})
        hoejre->addWidget(c);
    udskrivKnap = ui::namedButton(QStringLiteral("Udskriv tegn"), this);
    udskrivKnap->setToolTip(QStringLiteral("Udskriv med valgte egenskaber"));
    QFont fed = udskrivKnap->font();
    fed.setBold(true);
    udskrivKnap->setFont(fed);
    // The click only emits the signal; the command object does the writing.
    connect(udskrivKnap, &QPushButton::clicked, this, &Ttegnform::udskriv);
    hoejre->addWidget(udskrivKnap);

    auto *udskiftLabel = new QLabel(QStringLiteral("Udskift < og > i valgte tekst"), this);
    hoejre->addWidget(udskiftLabel);
    auto *udskiftRad = new QHBoxLayout;
    udskiftKnap = ui::namedButton(QStringLiteral("Udskift"), this);
    annullerKnap = ui::namedButton(QStringLiteral("Annuller"), this);
    bindToCommand(udskiftKnap, host->commands()->action(QStringLiteral("AUdskift")));
    bindToCommand(annullerKnap, host->commands()->action(QStringLiteral("AAnnuller")));
    udskiftRad->addWidget(udskiftKnap);
    udskiftRad->addWidget(annullerKnap);
    hoejre->addLayout(udskiftRad);
    hoejre->addStretch();
    midt->addLayout(hoejre);
    top->addLayout(midt);

    auto *bund = new QHBoxLayout;
    QPushButton *info = ui::namedButton(QStringLiteral("Information"), this);
    info->setToolTip(QStringLiteral("Information"));
    connect(info, &QPushButton::clicked, this,
            [this] { m_host->HelpInfo(QStringLiteral("Information"), QStringLiteral("Tegnkoder")); });
    QPushButton *luk = ui::namedButton(QStringLiteral("Luk Tegnkoder"), this);
    luk->setToolTip(QStringLiteral("Luk boksen"));
    connect(luk, &QPushButton::clicked, this, &QDialog::close);
    bund->addWidget(info);
    bund->addStretch();
    bund->addWidget(luk);
    top->addLayout(bund);

    // opbyg runs when the row changes and when the two checks that change the text are toggled.
    // nyLinjeCheck is read only at write time, by skrivTegn.
    connect(liste, &QListWidget::currentRowChanged, this, &Ttegnform::opbyg);
    connect(fontCheck, &QCheckBox::toggled, this, &Ttegnform::opbyg);
    connect(mellemrumCheck, &QCheckBox::toggled, this, &Ttegnform::opbyg);

    // The box starts with the first button's set.
    vaelgSaet(QStringLiteral("blandet.txt"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Ttegnform::vaelgSaet(const QString &fil)
{
    QStringList linjer;
    // A failed read returns before anything changes, so the old set and list stay shown.
    if (!laesTegnSaet(tegnSaetMappe(m_host->paths().programdir) + fil, linjer))
        return;
    m_linjer = linjer;
    // This stops currentRowChanged from running opbyg while the list is cleared and refilled; the
    // code field keeps its last text.
    const QSignalBlocker b(liste);
    liste->clear();
    liste->addItems(tegnVisning(m_linjer));
}

void Ttegnform::opbyg()
{
    const QString tekst = tegnTekst(m_linjer, liste->currentRow(), fontCheck->isChecked(), mellemrumCheck->isChecked());
    // A null text (no row selected, or a row past the set) leaves the field as it is instead of
    // clearing it.
    if (!tekst.isNull())
        tekstFelt->setPlainText(tekst);
}

void Ttegnform::laes(const QString &path)
{
    const TTegnIndstillinger s = laesTegnIndstillinger(path);
    // Only the window position is stored; the check boxes and the chosen set always start fresh.
    move(ui::gemtPlads(QPoint(s.left, s.top), sizeHint(), QPoint(8, 8)));
}

bool Ttegnform::gem(const QString &path, QString *error) const
{
    TTegnIndstillinger s;
    // This is the frame position, the same one move() in laes sets.
    s.top = y();
    s.left = x();
    return gemTegnIndstillinger(path, s, error);
}

} // namespace taglund
