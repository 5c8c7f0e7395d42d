/*
 * Builds the table box and the helpers for count fields, labelled fields and captioned buttons.
 * The constructor fills a grid of five columns: label, field, small button or check box, an extra
 * column, and help buttons in column 4. Each help button calls the host's HelpInfo with a
 * structure and an entry. The two write buttons are bound to the registered commands AudskrivTabel
 * and AudskrivTabelCSS, so this class never writes a table itself. valg and setValg copy between
 * the widgets and a TSkemaValg one member at a time. laes and gem add the window position to those
 * values for the settings file.
 */
#include "generators/skemaform.h"
#include "core/commandregistry.h"
#include "core/programhost.h"
#include "generators/kommandoknap.h"
#include "ui/controls.h"
#include "ui/questions.h"
#include "ui/skaermplads.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace taglund {

QLineEdit *taelFelt(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setAccessibleName(name);
    e->setMaxLength(kMaxTaelCifre);
    // The pattern [0-9]{0,3} also matches an empty text, so a field may be left blank; the length
    // cap and the pattern both limit the entry.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), e));
    e->setMaximumWidth(48);
    return e;
}

QLabel *feltEtiket(const QString &caption, QWidget *field, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setBuddy(field);
    return l;
}

QPushButton *genvejsKnap(const QString &caption, QWidget *parent)
{
    QPushButton *b = ui::namedButton(caption, parent);
    // For example, "&Udskriv tabel" gets the accessible name "Udskriv tabel".
    b->setAccessibleName(QString(caption).remove(u'&'));
    return b;
}

namespace {

// The text is only a symbol such as "<" or "X", so the hint also serves as tooltip, status tip and
// accessible name.
QToolButton *smallButton(QWidget *parent, const QString &text, const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAccessibleName(hint);
    return b;
}

} // namespace

TSkemaform::TSkemaform(TProgramHost *host, QWidget *parent) : QDialog(parent, Qt::Tool), m_host(host)
{
    setWindowTitle(QStringLiteral("Skema"));
    auto *top = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    top->addLayout(grid);
    int row = 0;
    // structure and entry are captured by value, because the click can come long after the
    // constructor has returned.
    auto help = [this](QToolButton *b, const QString &structure, const QString &entry) {
        connect(b, &QToolButton::clicked, this, [this, structure, entry] { m_host->HelpInfo(structure, entry); });
    };
    auto helpButton = [this, help](const QString &structure, const QString &entry) {
        // The tooltip and accessible name read, for example, "Information: td".
        QToolButton *b = infoButton(this, QStringLiteral("Information: ") + entry);
        help(b, structure, entry);
        return b;
    };
    // The "<" and "X" buttons use this helper: they empty their field and put the caret in it for
    // new typing.
    auto emptyAndFocus = [](QLineEdit *e) {
        e->clear();
        e->setFocus();
    };

    kolonnerEdit = taelFelt(QStringLiteral("Antal kolonner"), this);
    QToolButton *en = smallButton(this, QStringLiteral("<"), QStringLiteral("Sæt antal til 1"));
    connect(en, &QToolButton::clicked, this, [this, emptyAndFocus] { emptyAndFocus(kolonnerEdit); });
    grid->addWidget(feltEtiket(QStringLiteral("&Antal kolonner"), kolonnerEdit, this), row, 0);
    grid->addWidget(kolonnerEdit, row, 1);
    grid->addWidget(en, row, 2);
    // row++ sits on the last widget of each row, so the next block of widgets starts on a new grid
    // row.
    grid->addWidget(helpButton(QStringLiteral("Html5"), QStringLiteral("td")), row++, 4);

    tableStyle1 = new QCheckBox(QStringLiteral("Medtag table c&lass-attribut"), this);
    // The check box spans columns 0 to 3, leaving column 4 for its help button.
    grid->addWidget(tableStyle1, row, 0, 1, 4);
    grid->addWidget(helpButton(QStringLiteral("Html5"), QStringLiteral("class")), row++, 4);

    captionEdit = new QLineEdit(this);
    captionEdit->setAccessibleName(QStringLiteral("caption"));
    QToolButton *ryd = smallButton(this, QStringLiteral("X"), QStringLiteral("Klargør til ny tekst"));
    connect(ryd, &QToolButton::clicked, this, [this, emptyAndFocus] { emptyAndFocus(captionEdit); });
    grid->addWidget(feltEtiket(QStringLiteral("ca&ption"), captionEdit, this), row, 0);
    grid->addWidget(captionEdit, row, 1, 1, 2);
    grid->addWidget(ryd, row, 3);
    grid->addWidget(helpButton(QStringLiteral("Html5"), QStringLiteral("caption")), row++, 4);

    // The Alt letters: h, e for thead; o, y for tbody; f, t for tfoot.
    auto section = [&](QLineEdit *&edit, QCheckBox *&check, const QString &name, int antalLetter, int tagLetter) {
        edit = taelFelt(QStringLiteral("Antal ") + name + QStringLiteral(" rækker"), this);
        // insert puts the Alt marker before that character index. For "tbody", antalLetter 2 gives
        // "Antal tb&ody rækker" (Alt+O), and tagLetter 4 gives "Medtag tbod&y-tag" (Alt+Y).
        check = new QCheckBox(QStringLiteral("Medtag ") + QString(name).insert(tagLetter, u'&') + QStringLiteral("-tag"),
                              this);
        grid->addWidget(feltEtiket(QStringLiteral("Antal ") + QString(name).insert(antalLetter, u'&')
                                       + QStringLiteral(" rækker"),
                                   edit, this),
                        row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(check, row, 2, 1, 2);
        grid->addWidget(helpButton(QStringLiteral("Html5"), name), row++, 4);
    };
    // edit and check are references to the member pointers, so these calls set theadEdit,
    // theadCheck and the others directly. row is captured by reference and moves on by one per
    // section.
    section(theadEdit, theadCheck, QStringLiteral("thead"), 1, 2);
    section(tbodyEdit, tbodyCheck, QStringLiteral("tbody"), 2, 4);
    section(tfootEdit, tfootCheck, QStringLiteral("tfoot"), 1, 4);

    // The colgroup widgets use their own grid, rows 0 to 3. The group itself takes one full row of
    // the main grid across all five columns.
    auto *colgroup = new QGroupBox(QStringLiteral("colgroup"), this);
    auto *cg = new QGridLayout(colgroup);
    colEdit = taelFelt(QStringLiteral("Antal kolonner"), colgroup);
    QToolButton *nul = smallButton(colgroup, QStringLiteral("<"), QStringLiteral("Sæt antal til nul"));
    connect(nul, &QToolButton::clicked, this, [this, emptyAndFocus] { emptyAndFocus(colEdit); });
    cg->addWidget(feltEtiket(QStringLiteral("A&ntal kolonner"), colEdit, colgroup), 0, 0);
    cg->addWidget(colEdit, 0, 1);
    cg->addWidget(nul, 0, 2);
    cg->addWidget(helpButton(QStringLiteral("Html5"), QStringLiteral("col")), 0, 3);
    cg->addWidget(helpButton(QStringLiteral("Html5"), QStringLiteral("colgroup")), 0, 4);
    colSpanCheck = new QCheckBox(QStringLiteral("Medtag attribut &span"), colgroup);
    cg->addWidget(colSpanCheck, 1, 0, 1, 3);
    colStyleCheck = new QCheckBox(QStringLiteral("Medtag attri&but style"), colgroup);
    cg->addWidget(colStyleCheck, 2, 0, 1, 3);
    cg->addWidget(helpButton(QStringLiteral("Html5"), QStringLiteral("style")), 2, 3);
    colStyle1 = new QCheckBox(QStringLiteral("Medtag bac&kground-color"), colgroup);
    cg->addWidget(colStyle1, 3, 0, 1, 3);
    cg->addWidget(helpButton(QStringLiteral("CSS"), QStringLiteral("background-color")), 3, 3);
    grid->addWidget(colgroup, row++, 0, 1, 5);

    // Unlike the help buttons, these show a fixed message in an information box and do not call
    // HelpInfo.
    auto messageButton = [this](const QString &hint, const QString &message) {
        QToolButton *b = infoButton(this, hint);
        connect(b, &QToolButton::clicked, this, [this, message] { ui::showInfo(this, message); });
        return b;
    };
    udskrivCheck = new QCheckBox(QStringLiteral("Udskriv som tabelrække l&injer"), this);
    grid->addWidget(udskrivCheck, row, 0, 1, 4);
    grid->addWidget(messageButton(QStringLiteral("Information: Udskriv som tabelrække linjer"),
                                  QStringLiteral("Der startes på ny linje i udskriften efter hvert tr-slut-tag.")),
                    row++, 4);
    udskrivTekstCheck = new QCheckBox(QStringLiteral("Indfø&r celletekst"), this);
    grid->addWidget(udskrivTekstCheck, row, 0, 1, 4);
    grid->addWidget(messageButton(QStringLiteral("Information: Indfør celletekst"),
                                  QStringLiteral("Der skrives XXX i hver celle for tydeliggørelsens skyld.")),
                    row++, 4);
    cssCheck = new QCheckBox(QStringLiteral("&Medtag style-kode"), this);
    grid->addWidget(cssCheck, row++, 0, 1, 4);

    auto *buttons = new QHBoxLayout;
    top->addLayout(buttons);
    udskrivTabelKnap = genvejsKnap(QStringLiteral("&Udskriv tabel"), this);
    udskrivCssKnap = genvejsKnap(QStringLiteral("Udskriv &css"), this);
    // Enter anywhere in the box writes the table.
    udskrivTabelKnap->setDefault(true);
    // Clicking either button runs the command registered under that name.
    bindToCommand(udskrivTabelKnap, host->commands()->action(QStringLiteral("AudskrivTabel")));
    bindToCommand(udskrivCssKnap, host->commands()->action(QStringLiteral("AudskrivTabelCSS")));
    QPushButton *info = ui::namedButton(QStringLiteral("Information"), this);
    info->setToolTip(QStringLiteral("Information om Skemaboksen"));
    connect(info, &QPushButton::clicked, this,
            [this] { m_host->HelpInfo(QStringLiteral("Information"), QStringLiteral("Skema")); });
    QPushButton *luk = ui::namedButton(QStringLiteral("Luk tabelboksen"), this);
    luk->setToolTip(QStringLiteral("Luk boksen"));
    connect(luk, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(udskrivTabelKnap);
    buttons->addWidget(udskrivCssKnap);
    buttons->addStretch();
    buttons->addWidget(info);
    buttons->addWidget(luk);

    // Enter presses the button that has the focus, elsewhere "Udskriv tabel".
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true);
    // Every widget starts from TSkemaValg's default values; laes may replace them later.
    setValg(TSkemaValg());
    // The box takes its layout's size hint and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Counts come back as the raw field text, not as numbers.
TSkemaValg TSkemaform::valg() const
{
    TSkemaValg v;
    v.kolonnerEdit = kolonnerEdit->text();
    v.tableStyle1 = tableStyle1->isChecked();
    v.captionEdit = captionEdit->text();
    v.theadEdit = theadEdit->text();
    v.theadCheck = theadCheck->isChecked();
    v.tbodyEdit = tbodyEdit->text();
    v.tbodyCheck = tbodyCheck->isChecked();
    v.tfootEdit = tfootEdit->text();
    v.tfootCheck = tfootCheck->isChecked();
    v.colEdit = colEdit->text();
    v.colSpanCheck = colSpanCheck->isChecked();
    v.colStyleCheck = colStyleCheck->isChecked();
    v.colStyle1 = colStyle1->isChecked();
    v.udskrivCheck = udskrivCheck->isChecked();
    v.udskrivTekstCheck = udskrivTekstCheck->isChecked();
    v.cssCheck = cssCheck->isChecked();
    return v;
}

// This is the reverse of valg and covers the same sixteen members; a member added to TSkemaValg
// needs a line in both.
void TSkemaform::setValg(const TSkemaValg &v)
{
    kolonnerEdit->setText(v.kolonnerEdit);
    tableStyle1->setChecked(v.tableStyle1);
    captionEdit->setText(v.captionEdit);
    theadEdit->setText(v.theadEdit);
    theadCheck->setChecked(v.theadCheck);
    tbodyEdit->setText(v.tbodyEdit);
    tbodyCheck->setChecked(v.tbodyCheck);
    tfootEdit->setText(v.tfootEdit);
    tfootCheck->setChecked(v.tfootCheck);
    colEdit->setText(v.colEdit);
    colSpanCheck->setChecked(v.colSpanCheck);
    colStyleCheck->setChecked(v.colStyleCheck);
    colStyle1->setChecked(v.colStyle1);
    udskrivCheck->setChecked(v.udskrivCheck);
    udskrivTekstCheck->setChecked(v.udskrivTekstCheck);
    cssCheck->setChecked(v.cssCheck);
}

void TSkemaform::laes(const QString &path)
{
    const TSkemaIndstillinger s = laesSkemaIndstillinger(path);
    setValg(s.valg);
    // The stored position is rebuilt as QPoint(left, top), with x first.
    move(ui::gemtPlads(QPoint(s.left, s.top), sizeHint(), QPoint(8, 8)));
}

bool TSkemaform::gem(const QString &path, QString *error) const
{
    TSkemaIndstillinger s;
    // x() and y() are the window's position including its frame, the same position move() in laes
    // sets, so the place is kept unchanged from one session to the next.
    s.top = y();
    s.left = x();
    s.valg = valg();
    return gemSkemaIndstillinger(path, s, error);
}

} // namespace taglund
