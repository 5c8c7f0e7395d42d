/*
 * Builds the link box, a tool dialog that stays on top. It offers a choice of link kind, a target
 * list, checkboxes for surrounding tags, link and text fields, a count field and a style option.
 * valg() reads every control into one TLinkValg and setValg() puts one back, so the box's whole
 * state moves as a single value. The two print buttons are connected to udskrivLinks and
 * udskrivCss, and each info button opens the Html5 help entry for its element. laes() and gem()
 * restore and store only the window's position.
 */
#include "generators/linkform.h"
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
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace taglund {

namespace {

// Makes a button that empties its field and puts focus back in it, so new text can be typed at
// once.
QToolButton *klarKnap(QLineEdit *field, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(b->style()->standardIcon(QStyle::SP_LineEditClearButton));
    b->setToolTip(QStringLiteral("Klargør til ny tekst"));
    b->setAccessibleName(QStringLiteral("Klargør til ny tekst"));
    // The field is the connection's context, so the connection goes away with the field.
    QObject::connect(b, &QToolButton::clicked, field, [field] {
        field->clear();
        field->setFocus();
    });
    return b;
}

} // namespace

TLinkform::TLinkform(TProgramHost *host, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_host(host)
{
    setWindowTitle(QStringLiteral("Links"));
    auto *top = new QVBoxLayout(this);
    // Helper that makes an info button for an element; the element is captured by value for the
    // click handler.
    auto html5 = [this](QWidget *where, const QString &element) {
        QToolButton *b = infoButton(where, QStringLiteral("Information: ") + element);
        connect(b, &QToolButton::clicked, this, [this, element] { m_host->HelpInfo(QStringLiteral("Html5"), element); });
        return b;
    };

    auto *valgRad = new QHBoxLayout;
    auto *slags = new QGroupBox(QStringLiteral("Vælg html-tag"), this);
    auto *sg = new QGridLayout(slags);
    slagsGroup = new QButtonGroup(this);
    // The two arrays run in parallel: entry i gets button id i + 1, so "a href med <br>" has id 3
    // and an info button for "br".
    static const char *const navne[] = {"a med name", "a med href", "a href med <br>", "link til stylesheet",
                                        "script til javascript"};
    static const char *const elementer[] = {"name", "href", "br", "link", "script"};
    for (int i = 0; i < 5; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(navne[i]), slags);
        // Ids start at 1; checkedId() gives -1 while no button is checked.
        slagsGroup->addButton(r, i + 1);
        sg->addWidget(r, i, 0);
        sg->addWidget(html5(slags, QString::fromLatin1(elementer[i])), i, 1);
    }
    valgRad->addWidget(slags);

    auto *target = new QGroupBox(QStringLiteral("Vælg target værdi"), this);
    auto *tg = new QVBoxLayout(target);
    auto *vh = new QHBoxLayout;
    targetListe = new QListWidget(target);
    targetListe->addItems(linkTargets());
    targetListe->setToolTip(QStringLiteral("Framename er navnet på en frame, de fire foregående er gyldige værdier"));
    targetListe->setAccessibleName(QStringLiteral("Værdier"));
    // The height fits five rows plus the frame and a small margin.
    targetListe->setMaximumHeight(targetListe->sizeHintForRow(0) * 5 + 2 * targetListe->frameWidth() + 4);
    vh->addWidget(feltEtiket(QStringLiteral("Værdier"), targetListe, target));
    vh->addWidget(html5(target, QStringLiteral("target")));
    vh->addStretch();
    tg->addLayout(vh);
    tg->addWidget(targetListe);
    targetCheck = new QCheckBox(QStringLiteral("Medtag target"), target);
    targetCheck->setToolTip(QStringLiteral("Angiver hvor linket skal åbnes"));
    tg->addWidget(targetCheck);
    valgRad->addWidget(target);

    auto *omg = new QGroupBox(QStringLiteral("Vælg omgivende html-tags"), this);
    auto *og = new QGridLayout(omg);
    // Checkbox i stands for linkOmgivende()[i]; valg and setValg rely on that same index.
    for (int i = 0; i < linkOmgivende().size(); ++i) {
        const QString e = linkOmgivende()[i];
        auto *c = new QCheckBox(e, omg);
        omgivendeChecks << c;
        og->addWidget(c, i, 0);
        og->addWidget(html5(omg, e), i, 1);
    }
    QPushButton *ingen = ui::namedButton(QStringLiteral("Ingen omgivende tags"), omg);
    connect(ingen, &QPushButton::clicked, this, [this] {
        for (QCheckBox *c : std::as_const(omgivendeChecks))
            c->setChecked(false);
    });
    // The "Ingen" button goes in the row below the last checkbox and spans both columns.
    og->addWidget(ingen, int(linkOmgivende().size()), 0, 1, 2);
    valgRad->addWidget(omg);
    top->addLayout(valgRad);

    auto *felter = new QGridLayout;
    linkEdit = new QLineEdit(this);
    linkEdit->setAccessibleName(QStringLiteral("Link"));
    tekstEdit = new QLineEdit(this);
    tekstEdit->setAccessibleName(QStringLiteral("Tekst"));
    felter->addWidget(feltEtiket(QStringLiteral("Link"), linkEdit, this), 0, 0);
    felter->addWidget(linkEdit, 0, 1);
    felter->addWidget(klarKnap(linkEdit, this), 0, 2);
    felter->addWidget(feltEtiket(QStringLiteral("Tekst"), tekstEdit, this), 1, 0);
    felter->addWidget(tekstEdit, 1, 1);
    felter->addWidget(klarKnap(tekstEdit, this), 1, 2);
    top->addLayout(felter);

    auto *antal = new QHBoxLayout;
    antalEdit = taelFelt(QStringLiteral("Antal a-koder"), this);
    antal->addWidget(feltEtiket(QStringLiteral("Antal a-koder"), antalEdit, this));
    antal->addWidget(antalEdit);
    auto *en = new QToolButton(this);
    en->setText(QStringLiteral("<"));
    en->setToolTip(QStringLiteral("Sæt antal til 1"));
    en->setAccessibleName(QStringLiteral("Sæt antal til 1"));
    // Resets the count to 1 and returns focus to the field.
    connect(en, &QToolButton::clicked, this, [this] {
        antalEdit->setText(QStringLiteral("1"));
        antalEdit->setFocus();
    });
    antal->addWidget(en);
    antal->addStretch();
    udskrivLinksKnap = ui::namedButton(QStringLiteral("Udskriv links"), this);
    udskrivLinksKnap->setToolTip(QStringLiteral("Udskriv links med valgte egenskaber"));
    antal->addWidget(udskrivLinksKnap);
    top->addLayout(antal);

    auto *css = new QHBoxLayout;
    css->addWidget(new QLabel(QStringLiteral("CSS"), this));
    styleCheck = new QCheckBox(QStringLiteral("Medtag style-kode"), this);
    css->addWidget(styleCheck);
    udskrivCssKnap = ui::namedButton(QStringLiteral("Udskriv css"), this);
    css->addWidget(udskrivCssKnap);
    css->addStretch();
    QPushButton *info = ui::namedButton(QStringLiteral("Information"), this);
    info->setToolTip(QStringLiteral("Information om Linkboksen"));
    connect(info, &QPushButton::clicked, this,
            [this] { m_host->HelpInfo(QStringLiteral("Information"), QStringLiteral("Links")); });
    QPushButton *luk = ui::namedButton(QStringLiteral("Luk Linkboksen"), this);
    luk->setToolTip(QStringLiteral("Luk boksen"));
    connect(luk, &QPushButton::clicked, this, &QDialog::close);
    css->addWidget(info);
    css->addWidget(luk);
    top->addLayout(css);

    connect(udskrivLinksKnap, &QPushButton::clicked, this, &TLinkform::udskrivLinks);
    connect(udskrivCssKnap, &QPushButton::clicked, this, &TLinkform::udskrivCss);
    // Enter in a field writes the links.
    udskrivLinksKnap->setDefault(true);

    // setValg needs every control to exist, so the defaults are applied after the layout is built.
    setValg(TLinkValg());
    // A fixed size constraint keeps the dialog at its layout's size hint.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TLinkValg TLinkform::valg() const
{
    TLinkValg v;
    // This is -1 when no link kind is chosen.
    v.slags = slagsGroup->checkedId();
    // The target stays empty when the list has no current row.
    if (QListWidgetItem *it = targetListe->currentItem())
        v.target = it->text();
    for (int i = 0; i < omgivendeChecks.size(); ++i)
        if (omgivendeChecks[i]->isChecked())
            v.omgivende << linkOmgivende()[i];
    v.link = linkEdit->text();
    v.tekst = tekstEdit->text();
    v.medtagTarget = targetCheck->isChecked();
    v.antal = antalEdit->text();
    v.medtagStyle = styleCheck->isChecked();
    return v;
}

void TLinkform::setValg(const TLinkValg &v)
{
    // An id with no button leaves the current choice unchanged.
    if (QAbstractButton *b = slagsGroup->button(v.slags))
        b->setChecked(true);
    const int t = int(linkTargets().indexOf(v.target));
    // A target that is not in the list selects the first row.
    targetListe->setCurrentRow(t < 0 ? 0 : t);
    for (int i = 0; i < omgivendeChecks.size(); ++i)
        omgivendeChecks[i]->setChecked(v.omgivende.contains(linkOmgivende()[i]));
    linkEdit->setText(v.link);
    tekstEdit->setText(v.tekst);
    targetCheck->setChecked(v.medtagTarget);
    antalEdit->setText(v.antal);
    styleCheck->setChecked(v.medtagStyle);
}

void TLinkform::laes(const QString &path)
{
    const TLinkIndstillinger s = laesLinkIndstillinger(path);
    // The stored corner, the size hint and QPoint(8, 8) go to ui::gemtPlads to pick the position.
    move(ui::gemtPlads(QPoint(s.left, s.top), sizeHint(), QPoint(8, 8)));
}

bool TLinkform::gem(const QString &path, QString *error) const
{
    // Only the coordinates are stored, y() first in the aggregate and then x(); the box's choices
    // are not written here.
    return gemLinkIndstillinger(path, TLinkIndstillinger{y(), x()}, error);
}

} // namespace taglund
