/*
 * Shows file, drive and folder properties in one non-modal tool window kept on top, with a tab
 * page for each kind. Each vis method fills its page and calls visSide, which records that page in
 * m_side; a guard on the tab widget then turns any other tab change back to it. On the file page,
 * clicking the read-only or hidden box enables Anvend. Anvend hands the path and both ticks to the
 * TFilMappeInfo engine, then shows the file's state as found on disk afterwards. Two size buttons
 * widen the window in steps and narrow it back to its base width.
 */
#include "filebox/egenskabform.h"

#include "filebox/filmappeinfo.h"
#include "ui/controls.h"
#include "ui/questions.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace taglund {

namespace {

QLabel *valueLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Name fields are read-only line edits named "Navn" for accessibility, so a name can be selected
// and scrolled but not edited.
QLineEdit *nameField(QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAccessibleName(QStringLiteral("Navn"));
    return e;
}

// Sets the text and also uses it as the accessible description, so the value is read out together
// with its label.
void setValue(QLabel *l, const QString &t)
{
    l->setText(t);
    l->setAccessibleDescription(t);
}

} // namespace

TEgenskabForm::TEgenskabForm(TFilMappeInfo *engine, QWidget *parent)
    : QWidget(parent ? parent : ui::anchorWindow(), Qt::Tool | Qt::WindowStaysOnTopHint), m_engine(engine)
{
    auto *v = new QVBoxLayout(this);
    // "Gør boksen mindre" means 350 pixels, even where texts are cut.
    v->setSizeConstraint(QLayout::SetNoConstraint);
    m_sider = new QTabWidget(this);
    v->addWidget(m_sider);

    auto *fil = new QWidget(m_sider);
    auto *ff = new QFormLayout(fil);
    m_filIkon = new QLabel(fil);
    m_filNavn = nameField(fil);
    ff->addRow(m_filIkon, m_filNavn);
    m_filPlacering = new QLineEdit(fil);
    m_filPlacering->setReadOnly(true);
    ff->addRow(QStringLiteral("Placering:"), m_filPlacering);
    ff->addRow(QStringLiteral("Størrelse:"), m_filStr = valueLabel(fil));
    ff->addRow(QStringLiteral("Oprettet:"), m_filOprettet = valueLabel(fil));
    ff->addRow(QStringLiteral("Ændret:"), m_filAendret = valueLabel(fil));
    ff->addRow(QStringLiteral("Åbnet:"), m_filAabnet = valueLabel(fil));
    auto *attr = new QHBoxLayout;
    m_skrivebeskyttet = new QCheckBox(QStringLiteral("Skrivebeskyttet"), fil);
    m_skjult = new QCheckBox(QStringLiteral("Skjult"), fil);
    m_arkiv = new QCheckBox(QStringLiteral("Arkiv"), fil);
    m_system = new QCheckBox(QStringLiteral("System"), fil);
    // A hidden file is one whose name begins with a dot ("Anvend" renames
    // it); archive and system bits do not exist here.
    m_arkiv->setEnabled(false);
    m_system->setEnabled(false);
    m_anvend = ui::namedButton(QStringLiteral("Anvend"), fil);
    m_anvend->setToolTip(QStringLiteral("Sæt de nye attributværdier"));
    for (QWidget *w : {static_cast<QWidget *>(m_skrivebeskyttet), static_cast<QWidget *>(m_skjult),
                       static_cast<QWidget *>(m_arkiv), static_cast<QWidget *>(m_system),
                       static_cast<QWidget *>(m_anvend)})
        attr->addWidget(w);
    ff->addRow(QStringLiteral("Attributter:"), attr);
    ff->addRow(QStringLiteral("Filtype:"), m_filType = valueLabel(fil));
    // Pages are added as Fil, Drev, Mappe, giving indices 0, 1 and 2; visFil, visDrev and visMappe
    // pass these to visSide.
    m_sider->addTab(fil, QStringLiteral("Fil"));

    auto *drev = new QWidget(m_sider);
    auto *df = new QFormLayout(drev);
    auto *drevIkon = new QLabel(drev);
    drevIkon->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
    df->addRow(drevIkon, m_drevNavn = nameField(drev));
    df->addRow(QStringLiteral("Ledig plads:"), m_ledig = valueLabel(drev));
    df->addRow(QStringLiteral("Anvendt plads:"), m_anvendt = valueLabel(drev));
    df->addRow(QStringLiteral("Kapasitet:"), m_kapasitet = valueLabel(drev));
    m_brugt = new QProgressBar(drev);
    m_brugt->setAccessibleName(QStringLiteral("Anvendt plads"));
    df->addRow(m_brugt);
    df->addRow(QStringLiteral("Type:"), m_drevType = valueLabel(drev));
    df->addRow(QStringLiteral("Filsystem:"), m_filsystem = valueLabel(drev));
    m_sider->addTab(drev, QStringLiteral("Drev"));

    auto *mappe = new QWidget(m_sider);
    auto *mf = new QFormLayout(mappe);
    auto *mappeIkon = new QLabel(mappe);
    mappeIkon->setPixmap(style()->standardIcon(QStyle::SP_DirIcon).pixmap(32, 32));
    mf->addRow(mappeIkon, m_mappeNavn = nameField(mappe));
    mf->addRow(QStringLiteral("Placering:"), m_mappePlacering = valueLabel(mappe));
    mf->addRow(QStringLiteral("Størrelse:"), m_mappeStr = valueLabel(mappe));
    mf->addRow(QStringLiteral("Indeholder:"), m_indeholder = valueLabel(mappe));
    mf->addRow(QStringLiteral("Oprettet:"), m_mappeOprettet = valueLabel(mappe));
    m_sider->addTab(mappe, QStringLiteral("Mappe"));

    auto *knapper = new QHBoxLayout;
    m_stoerre = ui::namedButton(QStringLiteral(">"), this);
    m_stoerre->setToolTip(QStringLiteral("Gør boksen større"));
    m_stoerre->setAccessibleName(QStringLiteral("Gør boksen større"));
    m_mindre = ui::namedButton(QStringLiteral("<"), this);
    m_mindre->setToolTip(QStringLiteral("Gør boksen mindre"));
    m_mindre->setAccessibleName(QStringLiteral("Gør boksen mindre"));
    auto *luk = ui::namedButton(QStringLiteral("Luk"), this);
    luk->setToolTip(QStringLiteral("Luk egenskabsboksen"));
    knapper->addWidget(m_stoerre);
    knapper->addWidget(m_mindre);
    knapper->addStretch();
    knapper->addWidget(luk);
    v->addLayout(knapper);

    // A change to any page other than m_side, such as a click on another tab, is switched straight
    // back, so only the page last filled can show.
    connect(m_sider, &QTabWidget::currentChanged, this, [this](int i) {
        if (i != m_side)
            m_sider->setCurrentIndex(m_side);
    });
    // clicked fires only on user action, not on setChecked. Filling the page therefore leaves
    // Anvend disabled until the user changes a box.
    connect(m_skrivebeskyttet, &QCheckBox::clicked, this, [this] { m_anvend->setEnabled(true); });
    connect(m_skjult, &QCheckBox::clicked, this, [this] { m_anvend->setEnabled(true); });
    connect(m_anvend, &QPushButton::clicked, this, &TEgenskabForm::anvend);
    connect(m_stoerre, &QPushButton::clicked, this, &TEgenskabForm::stoerre);
    connect(m_mindre, &QPushButton::clicked, this, &TEgenskabForm::mindre);
    // Luk only hides the window; the widget and its filled pages stay for the next vis call.
    connect(luk, &QPushButton::clicked, this, &QWidget::hide);
    resize(350, 420);
    opdaterKnapper();
}

void TEgenskabForm::visSide(int side, const QString &caption)
{
    // m_side must be set before the index changes, or the currentChanged guard would switch back
    // to the old page.
    m_side = side;
    m_sider->setCurrentIndex(side);
    setWindowTitle(caption);
    // Centred on the anchor window only when it appears; an already visible window keeps its place
    // and is just raised.
    if (!isVisible()) {
        if (QWidget *anchor = ui::anchorWindow())
            move(anchor->frameGeometry().center() - QPoint(width() / 2, height() / 2));
        show();
    }
    raise();
}

void TEgenskabForm::visFil(const TFilEgenskaber &e)
{
    // The path is kept for anvend, which works on it later, after the fields may have changed.
    m_fil = e.sti;
    m_filIkon->setPixmap(QIcon(e.ikonFil).pixmap(32, 32));
    m_filNavn->setText(e.navn);
    m_filPlacering->setText(e.placering);
    setValue(m_filStr, e.storrelse);
    setValue(m_filOprettet, e.oprettet);
    setValue(m_filAendret, e.aendret);
    setValue(m_filAabnet, e.aabnet);
    setValue(m_filType, e.filtype);
    m_skrivebeskyttet->setChecked(e.skrivebeskyttet);
    m_skjult->setChecked(e.skjult);
    // Disabled after filling, because the boxes now match the file and there is nothing to apply.
    m_anvend->setEnabled(false);
    visSide(0, QStringLiteral("Fil egenskaber"));
}

void TEgenskabForm::visMappe(const TMappeEgenskaber &e)
{
    m_mappeNavn->setText(e.navn);
    setValue(m_mappePlacering, e.placering);
    setValue(m_mappeStr, e.storrelse);
    setValue(m_indeholder, e.indeholder);
    setValue(m_mappeOprettet, e.oprettet);
    visSide(2, QStringLiteral("Mappe egenskaber"));
}

// Updates only the size and contents texts during a running folder count, without switching pages
// or raising the window.
void TEgenskabForm::opdaterMappe(const QString &storrelse, const QString &indeholder)
{
    setValue(m_mappeStr, storrelse);
    setValue(m_indeholder, indeholder);
}

void TEgenskabForm::visDrev(const TDrevEgenskaber &e)
{
    m_drevNavn->setText(e.navn);
    setValue(m_ledig, e.ledig);
    setValue(m_anvendt, e.anvendt);
    setValue(m_kapasitet, e.kapasitet);
    setValue(m_drevType, e.type);
    setValue(m_filsystem, e.filsystem);
    // The used share goes straight to the bar, which keeps QProgressBar's default range of 0 to
    // 100.
    m_brugt->setValue(e.procent);
    visSide(1, QStringLiteral("Drev egenskaber"));
}

void TEgenskabForm::anvend()
{
    // Applies only while the stored path still names a regular file; otherwise the button is just
    // disabled again.
    if (QFileInfo(m_fil).isFile()) {
        QString sti;
        // The engine writes the file's path after the change into sti. It can differ from m_fil
        // when hiding or unhiding renames the file.
        m_engine->anvendFilAttributter(m_fil, m_skrivebeskyttet->isChecked(), m_skjult->isChecked(), &sti);
        // The page follows the file under its new name, and shows what
        // really happened when the renaming was refused.
        m_fil = sti;
        const QString navn = QFileInfo(sti).fileName();
        m_filNavn->setText(navn);
        // Both boxes come from the file as it now is: hidden when the name starts with a dot,
        // read-only when the owner lacks write permission.
        m_skjult->setChecked(navn.startsWith(u'.'));
        m_skrivebeskyttet->setChecked(!(QFile::permissions(sti) & QFile::WriteOwner));
    }
    m_anvend->setEnabled(false);
}

void TEgenskabForm::stoerre()
{
    // Each click widens the window by 140 pixels: from 350 it goes to 490, 630 and on up to 1890.
    // One more step gives 2030, which disables the button.
    resize(width() + 140, height());
    opdaterKnapper();
}

void TEgenskabForm::mindre()
{
    resize(350, height());
    opdaterKnapper();
}

void TEgenskabForm::opdaterKnapper()
{
    // The widening button turns off at 1921 pixels or more. The narrowing one is on only above
    // 360, so it is off at the base width of 350.
    m_stoerre->setEnabled(width() < 1921);
    m_mindre->setEnabled(width() > 360);
}

} // namespace taglund
