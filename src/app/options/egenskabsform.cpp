/*
 * Builds the options dialog "Egenskabsboksen" as five tab pages, one for each `Page` value, with a
 * shared "Luk" button and information buttons below. The first four pages each get their own "Gem"
 * button, which starts disabled. `changed(page)` enables it when a control on that page is
 * touched, unless `m_loading` is set. The file-type list is read from the host's `filtypeFil()`
 * once, in the constructor, and is then put into the tree by `fillFiltyper`. Each information
 * button calls the host's `HelpInfo` with the structure "Information" and its own entry name, and
 * each "Gem" or "Test og gem" button is connected to a save slot of this class.
 */
#include "app/options/egenskabsform.h"
#include "core/model/mainoptions.h"
#include "app/options/egenskabshost.h"
#include "platform/fileassoc.h"
#include "ui/controls.h"
#include "ui/questions.h"
#include "ui/styles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace taglund {

namespace {

// The values are used both as indices into `m_gem` and as the tab positions, so the constructor
// adds the pages in this same order: Placeringer is 0 and Design is 4.
enum Page { Placeringer, VisElementer, Andre, Filtyper, Design };

QCheckBox *checkBox(const QString &caption, QWidget *parent)
{
    // The accessible name is set to the visible caption, so assistive tools announce the same
    // words the user sees.
    auto *b = new QCheckBox(caption, parent);
    b->setAccessibleName(caption);
    return b;
}

QRadioButton *radio(const QString &caption, QWidget *parent)
{
    auto *b = new QRadioButton(caption, parent);
    b->setAccessibleName(caption);
    return b;
}

QLineEdit *field(const QString &name, QWidget *parent)
{
    auto *f = new QLineEdit(parent);
    f->setAccessibleName(name);
    return f;
}

// A "Placering" group with its two choices.
QGroupBox *placering(const QString &title, QRadioButton *&venstre, QRadioButton *&hoejre, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setAccessibleName(title);
    auto *l = new QVBoxLayout(box);
    l->addWidget(new QLabel(QStringLiteral("Placering"), box));
    // The two choices are handed back through the reference parameters, so the caller keeps them
    // as its own members while the box owns them as widgets.
    venstre = radio(QStringLiteral("Venstre"), box);
    hoejre = radio(QStringLiteral("Højre"), box);
    // The group, owned by the box, keeps Venstre and Højre exclusive of each other.
    auto *group = new QButtonGroup(box);
    group->addButton(venstre);
    group->addButton(hoejre);
    l->addWidget(venstre);
    l->addWidget(hoejre);
    return box;
}

} // namespace

TEgenskabsform::TEgenskabsform(TEgenskabsHost &host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Egenskabsboksen"));
    setAccessibleName(windowTitle());
    // Tabs are added in `Page` order, because `gemButton` and `changed` address a page by that
    // index.
    m_pages = new QTabWidget(this);
    m_pages->addTab(placeringPage(), QStringLiteral("Element placeringer"));
    m_pages->addTab(visPage(), QStringLiteral("Vis elementer"));
    m_pages->addTab(andrePage(), QStringLiteral("Andre elementer"));
    m_pages->addTab(filtypePage(), QStringLiteral("Filtyper"));
    m_pages->addTab(designPage(), QStringLiteral("Programdesign"));
    // Every page's tab in sight.
    setMinimumWidth(m_pages->tabBar()->sizeHint().width() + 40);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(infoButton(QStringLiteral("Egenskabsboksen"), this));
    bottom->addStretch(1);
    // "Luk" only closes the dialog; nothing is saved unless a page's own "Gem" button is clicked.
    QPushButton *luk = ui::namedButton(QStringLiteral("Luk"), this);
    connect(luk, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(luk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(bottom);

    // The list is read once, when the box is made.
    const QStringList refused = m_filtyper.load(m_host.filtypeFil());
    // Each message returned by the load is shown in its own info box over the parent widget,
    // before the list is filled.
    for (const QString &m : refused)
        ui::showInfo(parentWidget(), m);
    fillFiltyper();
}

// The button is stored at `m_gem[index]` so that `changed(index)` can enable it later; it stays
// disabled until something on its page changes.
QPushButton *TEgenskabsform::gemButton(QWidget *page, int index)
{
    QPushButton *b = ui::namedButton(QStringLiteral("Gem"), page);
    b->setEnabled(false);
    m_gem[size_t(index)] = b;
    return b;
}

QToolButton *TEgenskabsform::infoButton(const QString &entry, QWidget *parent)
{
    // The tooltip and accessible name both read "Information: " followed by the entry, and a click
    // asks the host for that help entry.
    auto *b = new QToolButton(parent);
    b->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    const QString hint = QStringLiteral("Information: ") + entry;
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    connect(b, &QToolButton::clicked, this, [this, entry] { m_host.HelpInfo(QStringLiteral("Information"), entry); });
    return b;
}

void TEgenskabsform::changed(int page)
{
    // Filling controls from code emits toggled signals too, so `m_loading` keeps such filling from
    // lighting "Gem"; out-of-range page numbers are ignored.
    if (!m_loading && page >= 0 && page < int(m_gem.size()))
        m_gem[size_t(page)]->setEnabled(true);
}

QWidget *TEgenskabsform::placeringPage()
{
    auto *page = new QWidget(this);
    auto *l = new QVBoxLayout(page);
    m_indlejr = checkBox(QStringLiteral("Indlejr filboksen i programmet"), page);
    auto *row = new QHBoxLayout;
    row->addWidget(placering(QStringLiteral("Filboksen"), m_filboksVenstre, m_filboksHoejre, page));
    row->addWidget(placering(QStringLiteral("Html panelet"), m_htmlVenstre, m_htmlHoejre, page));
    auto *infos = new QHBoxLayout;
    infos->addWidget(infoButton(QStringLiteral("Filboksen"), page));
    infos->addWidget(infoButton(QStringLiteral("Html panelet"), page));
    infos->addStretch(1);
    QPushButton *gem = gemButton(page, Placeringer);
    infos->addWidget(gem);
    l->addWidget(m_indlejr);
    l->addLayout(row);
    l->addStretch(1);
    l->addLayout(infos);
    // A toggle of any of the five buttons marks Placeringer as changed; switching a radio choice
    // fires toggled on both buttons, which just enables the same button twice.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(m_indlejr), static_cast<QAbstractButton *>(m_filboksVenstre),
                               static_cast<QAbstractButton *>(m_filboksHoejre), static_cast<QAbstractButton *>(m_htmlVenstre),
                               static_cast<QAbstractButton *>(m_htmlHoejre)})
        connect(b, &QAbstractButton::toggled, this, [this] { changed(Placeringer); });
    connect(gem, &QPushButton::clicked, this, &TEgenskabsform::gemPlaceringer);
    return page;
}

QWidget *TEgenskabsform::visPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    // Each row pairs the visible caption with the help entry its information button opens; the row
    // index `i` is also cast to `TVisElementer::Boks`, so the row order must match that
    // enumeration.
    const struct {
        const char *caption;
        const char *info;
    } boxes[] = {{"Kode redskabslinjen", "Kode redskabslinjen"}, {"Bokslinjen: Html elementer", "Bokslinjen"},
                 {"Redskabslinjen", "Html redskabslinjen"},      {"Html-bogen", "Html-bogen"},
                 {"Webpanelet", "Webpanelet"},                   {"Hovedpanelet med søgefelt", "Hovedpanelet"},
                 {"Projektbogen", "Projektbogen"}};
    for (int i = 0; i < int(m_visBoxes.size()); ++i) {
        QCheckBox *b = checkBox(QString::fromUtf8(boxes[i].caption), page);
        m_visBoxes[size_t(i)] = b;
        grid->addWidget(b, i, 0);
        grid->addWidget(infoButton(QString::fromUtf8(boxes[i].info), page), i, 1);
        // `clicked` fires only on user action, not on `setChecked`, so re-checking the boxes
        // inside this handler does not call it again.
        connect(b, &QCheckBox::clicked, this, [this, i](bool on) {
            // The bars and the book exclude each other: show what the rule left.
            m_vis.tick(TVisElementer::Boks(i), on);
            // `m_vis.tick` may change other boxes under its rule, so every box is re-read from
            // `m_vis` rather than trusting the one just clicked.
            for (int j = 0; j < int(m_visBoxes.size()); ++j)
                m_visBoxes[size_t(j)]->setChecked(m_vis.ticked(TVisElementer::Boks(j)));
            changed(VisElementer);
        });
    }
    grid->setColumnStretch(2, 1);
    // The empty stretch row below the last box pushes the "Gem" button, one row further down, to
    // the bottom right.
    grid->setRowStretch(int(m_visBoxes.size()), 1);
    QPushButton *gem = gemButton(page, VisElementer);
    grid->addWidget(gem, int(m_visBoxes.size()) + 1, 2, Qt::AlignRight);
    connect(gem, &QPushButton::clicked, this, &TEgenskabsform::gemVisElementer);
    return page;
}

QWidget *TEgenskabsform::andrePage()
{
    auto *page = new QWidget(this);
    auto *l = new QVBoxLayout(page);
    auto *info = new QGroupBox(QStringLiteral("Informationsstrukturen"), page);
    info->setAccessibleName(info->title());
    auto *il = new QVBoxLayout(info);
    // Only this option sits inside the "Informationsstrukturen" group; the other three are placed
    // directly on the page.
    m_autoFold = checkBox(QStringLiteral("Sammenfold/Udfold automatisk"), info);
    il->addWidget(m_autoFold);
    m_autoSeneste = checkBox(QStringLiteral("Indfør automatisk i seneste filer og mapper"), page);
    m_ftp = checkBox(QStringLiteral("Vis ftp-knapper"), page);
    m_genaabn = checkBox(QStringLiteral("Åben de filer der var ved programlukning"), page);
    l->addWidget(info);
    l->addWidget(m_autoSeneste);
    l->addWidget(m_ftp);
    l->addWidget(m_genaabn);
    l->addStretch(1);
    QPushButton *gem = gemButton(page, Andre);
    l->addWidget(gem, 0, Qt::AlignRight);
    // Any of the four boxes toggling marks the Andre page as changed.
    for (QCheckBox *b : {m_autoFold, m_autoSeneste, m_ftp, m_genaabn})
        connect(b, &QCheckBox::toggled, this, [this] { changed(Andre); });
    connect(gem, &QPushButton::clicked, this, &TEgenskabsform::gemAndre);
    return page;
}

QWidget *TEgenskabsform::filtypePage()
{
    auto *page = new QWidget(this);
    m_liste = new QTreeWidget(page);
    m_liste->setAccessibleName(QStringLiteral("Filtyper"));
    // Column 0 stretches and column 1 fits its contents, so "Reg" stays narrow beside the type
    // name.
    m_liste->setHeaderLabels({QStringLiteral("Type"), QStringLiteral("Reg")});
    m_liste->setRootIsDecorated(false);
    m_liste->header()->setStretchLastSection(false);
    m_liste->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_liste->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_nyType = field(QStringLiteral("Ny filtype"), page);
    m_indfoer = ui::namedButton(QStringLiteral("Indfør"), page);
    m_slet = ui::namedButton(QStringLiteral("Slet valgte"), page);
    m_registrerEdit = field(QStringLiteral("Filtype der registreres"), page);
    m_registrer = ui::namedButton(QStringLiteral("Registrer"), page);
    m_fjernEdit = field(QStringLiteral("Filtype der fjernes"), page);
    m_fjern = ui::namedButton(QStringLiteral("Fjern"), page);
    m_alwaysDS = checkBox(QStringLiteral("Åben dokumenterne med scriptfunktion"), page);

    auto *side = new QGridLayout;
    side->addWidget(m_nyType, 0, 0);
    side->addWidget(m_indfoer, 0, 1);
    side->addWidget(m_slet, 1, 1);
    side->addWidget(m_registrerEdit, 2, 0);
    side->addWidget(m_registrer, 2, 1);
    side->addWidget(m_fjernEdit, 3, 0);
    side->addWidget(m_fjern, 3, 1);
    side->setRowStretch(4, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(m_liste, 1);
    top->addLayout(side);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_alwaysDS);
    bottom->addWidget(infoButton(QStringLiteral("Scriptboksen"), page));
    bottom->addStretch(1);
    QPushButton *gem = gemButton(page, Filtyper);
    bottom->addWidget(gem);
    auto *l = new QVBoxLayout(page);
    l->addLayout(top, 1);
    l->addLayout(bottom);

    // Each action button is enabled only while its own field holds text, and "Slet valgte" only
    // while the current item is also selected; the lambda runs once at once so that empty fields
    // start with disabled buttons.
    auto enable = [this] {
        m_indfoer->setEnabled(!m_nyType->text().isEmpty());
        m_registrer->setEnabled(!m_registrerEdit->text().isEmpty());
        m_fjern->setEnabled(!m_fjernEdit->text().isEmpty());
        m_slet->setEnabled(m_liste->currentItem() && m_liste->currentItem()->isSelected());
    };
    for (QLineEdit *f : {m_nyType, m_registrerEdit, m_fjernEdit})
        connect(f, &QLineEdit::textChanged, this, enable);
    connect(m_liste, &QTreeWidget::itemSelectionChanged, this, enable);
    enable();
    connect(m_indfoer, &QPushButton::clicked, this, &TEgenskabsform::indfoer);
    // Enter in the new-type field runs `indfoer` only when "Indfør" is enabled, so an empty field
    // does nothing.
    connect(m_nyType, &QLineEdit::returnPressed, this, [this] {
        if (m_indfoer->isEnabled())
            indfoer();
    });
    connect(m_slet, &QPushButton::clicked, this, &TEgenskabsform::sletValgte);
    // "Registrer" and "Fjern" share `setRegistration`, which differs only in the flag: true
    // registers, false removes.
    connect(m_registrer, &QPushButton::clicked, this, [this] { setRegistration(true); });
    connect(m_fjern, &QPushButton::clicked, this, [this] { setRegistration(false); });
    connect(m_liste, &QTreeWidget::itemClicked, this, &TEgenskabsform::filtypeClicked);
    // On this page, only the checkbox is wired to mark Filtyper as changed.
    connect(m_alwaysDS, &QCheckBox::toggled, this, [this] { changed(Filtyper); });
    connect(gem, &QPushButton::clicked, this, &TEgenskabsform::gemFiltyper);
    return page;
}

QWidget *TEgenskabsform::designPage()
{
    auto *page = new QWidget(this);
    m_styles = new QListWidget(page);
    m_styles->setAccessibleName(QStringLiteral("Programdesign"));
    // Each item shows the style's caption but keeps the style's name under `Qt::UserRole`, so the
    // chosen style can be found by name whatever its caption says.
    for (const QString &name : ui::styleNames()) {
        auto *item = new QListWidgetItem(ui::styleCaption(name), m_styles);
        item->setData(Qt::UserRole, name);
    }
    // This page makes no `gemButton` and never calls `changed(Design)`; "Test og gem" is its only
    // save path.
    QPushButton *test = ui::namedButton(QStringLiteral("Test og gem"), page);
    auto *note = new QLabel(QStringLiteral("Luk alle dokumenter før der skiftes design."), page);
    note->setWordWrap(true);
    auto *side = new QVBoxLayout;
    side->addWidget(test);
    side->addWidget(note);
    side->addStretch(1);
    auto *l = new QHBoxLayout(page);
    l->addWidget(m_styles, 1);
    l->addLayout(side);
    connect(test, &QPushButton::clicked, this, &TEgenskabsform::testOgGem);
    return page;
}

} // namespace taglund
