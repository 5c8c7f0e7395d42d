/*
 * Builds the list box "Liste". It has the list-type radio buttons, two count fields with buttons
 * that clear them, two style check boxes, and the write buttons, each tied to a registered
 * command. valg and setValg copy between the widgets and TListeValg. laes and gem load and save
 * those values together with the box's position through the list settings functions.
 */
#include "generators/listeform.h"
#include "core/commandregistry.h"
#include "core/programhost.h"
#include "generators/kommandoknap.h"
#include "generators/skemaform.h"
#include "ui/controls.h"
#include "ui/skaermplads.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace taglund {

TListeform::TListeform(TProgramHost *host, QWidget *parent) : QDialog(parent, Qt::Tool), m_host(host)
{
    setWindowTitle(QStringLiteral("Liste"));
    auto *top = new QVBoxLayout(this);

    auto *typer = new QGroupBox(QStringLiteral("Listetype"), this);
    auto *tg = new QGridLayout(typer);
    listeTypeGroup = new QButtonGroup(this);
    // Each type with its Alt letter: p, o, d, v, t.
    const QStringList navne = listeTypeNavne();
    // The offset in genvej is where '&' is inserted into each type name. Offset 0 marks the first
    // letter; the fifth name gets its mark at offset 2.
    static const int genvej[kListeTyper] = {0, 0, 0, 0, 2};
    for (int i = 0; i < navne.size(); ++i) {
        auto *r = new QRadioButton(QString(navne[i]).insert(genvej[i], u'&'), typer);
        listeTypeGroup->addButton(r, i);
        // Button i goes to row i/2, column i%2; for example, i=3 lands in row 1, column 1.
        tg->addWidget(r, i / 2, i % 2);  // two columns
    }
    top->addWidget(typer);

    // The "<" button empties its field and puts the focus back in it, so a new count can be typed
    // at once.
    auto zeroButton = [this](QLineEdit *field) {
        auto *b = new QToolButton(this);
        b->setText(QStringLiteral("<"));
        b->setToolTip(QStringLiteral("Sæt antal til nul"));
        b->setAccessibleName(QStringLiteral("Sæt antal til nul"));
        connect(b, &QToolButton::clicked, this, [field] {
            field->clear();
            field->setFocus();
        });
        return b;
    };

    auto *antal = new QHBoxLayout;
    listeAntalEdit = taelFelt(QStringLiteral("Antal punkter"), this);
    antal->addWidget(feltEtiket(QStringLiteral("&Antal punkter"), listeAntalEdit, this));
    antal->addWidget(listeAntalEdit);
    antal->addWidget(zeroButton(listeAntalEdit));
    QToolButton *typeInfo = infoButton(this, QStringLiteral("Information: listetypen"));
    connect(typeInfo, &QToolButton::clicked, this, [this] {
        // checkedId() is -1 when no type is chosen. Help opens only when listeElement returns a
        // non-empty name.
        const QString element = listeElement(listeTypeGroup->checkedId());
        if (!element.isEmpty())
            m_host->HelpInfo(QStringLiteral("Html5"), element);
    });
    antal->addWidget(typeInfo);
    antal->addStretch();
    top->addLayout(antal);

    auto *optgroup = new QGroupBox(QStringLiteral("Valgliste: optgroup"), this);
    auto *og = new QHBoxLayout(optgroup);
    listeOptgroupEdit = taelFelt(QStringLiteral("Antal punkter"), optgroup);
    og->addWidget(feltEtiket(QStringLiteral("A&ntal punkter"), listeOptgroupEdit, optgroup));
    og->addWidget(listeOptgroupEdit);
    og->addWidget(zeroButton(listeOptgroupEdit));
    QToolButton *optInfo = infoButton(optgroup, QStringLiteral("Information: optgroup"));
    connect(optInfo, &QToolButton::clicked, this,
            [this] { m_host->HelpInfo(QStringLiteral("Html5"), QStringLiteral("optgroup")); });
    og->addWidget(optInfo);
    og->addStretch();
    udskrivOptgroupKnap = genvejsKnap(QStringLiteral("Udskriv opt&group"), optgroup);
    og->addWidget(udskrivOptgroupKnap);
    top->addWidget(optgroup);

    listeStyleKodeCheck = new QCheckBox(QStringLiteral("&Medtag style-kode"), this);
    listeStyleSelCheck = new QCheckBox(QStringLiteral("&Kun valgte liste-kode"), this);
    top->addWidget(listeStyleKodeCheck);
    top->addWidget(listeStyleSelCheck);

    auto *buttons = new QHBoxLayout;
    udskrivListeKnap = genvejsKnap(QStringLiteral("&Udskriv liste"), this);
    udskrivCssKnap = genvejsKnap(QStringLiteral("Udskriv &css"), this);
    // Enter anywhere in the box writes the list.
    udskrivListeKnap->setDefault(true);
    QPushButton *info = ui::namedButton(QStringLiteral("Information"), this);
    connect(info, &QPushButton::clicked, this,
            [this] { m_host->HelpInfo(QStringLiteral("Information"), QStringLiteral("Liste")); });
    QPushButton *luk = ui::namedButton(QStringLiteral("Luk listeboksen"), this);
    connect(luk, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(udskrivListeKnap);
    buttons->addWidget(udskrivCssKnap);
    buttons->addStretch();
    buttons->addWidget(info);
    buttons->addWidget(luk);
    top->addLayout(buttons);

    TCommandRegistry *c = host->commands();
    // Each write button is bound to a command by name. These strings must match the names in the
    // command registry, or the buttons are bound to nothing useful.
    bindToCommand(udskrivListeKnap, c->action(QStringLiteral("AudskrivListe")));
    bindToCommand(udskrivOptgroupKnap, c->action(QStringLiteral("AudskrivOptgroup")));
    bindToCommand(udskrivCssKnap, c->action(QStringLiteral("AudskrivListeCSS")));

    // Enter presses the button that has the focus, elsewhere "Udskriv liste".
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(true);
    // The default values are set before the size is fixed, so the box is sized with its contents
    // in place.
    setValg(TListeValg());
    // With SetFixedSize, the dialog takes its layout's size hint and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TListeValg TListeform::valg() const
{
    TListeValg v;
    v.listeType = listeTypeGroup->checkedId();
    v.listeAntalEdit = listeAntalEdit->text();
    v.listeOptgroupEdit = listeOptgroupEdit->text();
    v.listeStyleKodeCheck = listeStyleKodeCheck->isChecked();
    v.listeStyleSelCheck = listeStyleSelCheck->isChecked();
    return v;
}

void TListeform::setValg(const TListeValg &v)
{
    // A type id with no button leaves whatever button was checked before.
    if (QAbstractButton *b = listeTypeGroup->button(v.listeType))
        b->setChecked(true);
    listeAntalEdit->setText(v.listeAntalEdit);
    listeOptgroupEdit->setText(v.listeOptgroupEdit);
    listeStyleKodeCheck->setChecked(v.listeStyleKodeCheck);
    listeStyleSelCheck->setChecked(v.listeStyleSelCheck);
}

void TListeform::laes(const QString &path)
{
    const TListeIndstillinger s = laesListeIndstillinger(path);
    setValg(s.valg);
    // The position comes from ui::gemtPlads, using the saved top-left, the current size hint and
    // the point (8, 8). It is computed after setValg has filled the fields.
    move(ui::gemtPlads(QPoint(s.left, s.top), sizeHint(), QPoint(8, 8)));
}

bool TListeform::gem(const QString &path, QString *error) const
{
    TListeIndstillinger s;
    // The box's own x() and y() are stored, the same frame position that move() in laes sets.
    s.top = y();
    s.left = x();
    s.valg = valg();
    return gemListeIndstillinger(path, s, error);
}

} // namespace taglund
