/*
 * Builds the widget versions of the boxes the file operations ask through: the confirmation box,
 * the conflict box, a one-off question box whose default is "Nej", and the progress window.
 * TFilDialogForms makes each of the two reusable boxes on first use, parented to
 * ui::anchorWindow(). It refills the box with fyld before every exec and reads the answer from the
 * modal result. The progress window is a separate tool window kept on top, which the engine drives
 * through setters while work runs. aabn and luk must bracket that work, since together they push
 * and pop the busy cursor.
 */
#include "filebox/dialogforms.h"

#include "ui/controls.h"
#include "ui/questions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace taglund {

namespace {

QLineEdit *readOnlyField(QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    return e;
}

// Ties the caption to its field: the field is the label's buddy, and the caption text becomes the
// field's accessible name, so a screen reader announces the field as, for example, "Kildemappe:".
QLabel *captionFor(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setBuddy(buddy);
    buddy->setAccessibleName(text);
    return l;
}

} // namespace

TBekraeftForm::TBekraeftForm(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *v = new QVBoxLayout(this);
    m_kilde = readOnlyField(this);
    v->addWidget(captionFor(QStringLiteral("Kildemappe:"), m_kilde, this));
    v->addWidget(m_kilde);
    auto *lists = new QHBoxLayout;
    auto *fl = new QVBoxLayout, *ml = new QVBoxLayout;
    m_filer = new QListWidget(this);
    m_mapper = new QListWidget(this);
    fl->addWidget(captionFor(QStringLiteral("Filer:"), m_filer, this));
    fl->addWidget(m_filer);
    ml->addWidget(captionFor(QStringLiteral("Mapper:"), m_mapper, this));
    ml->addWidget(m_mapper);
    lists->addLayout(fl);
    lists->addLayout(ml);
    v->addLayout(lists);
    m_destination = readOnlyField(this);
    v->addWidget(captionFor(QStringLiteral("Destignationsmappe:"), m_destination, this));
    v->addWidget(m_destination);
    auto *q = new QHBoxLayout;
    m_ikon = new QLabel(this);
    m_spoergsmaal = new QLabel(this);
    q->addWidget(m_ikon);
    q->addWidget(m_spoergsmaal, 1);
    v->addLayout(q);
    auto *buttons = new QHBoxLayout;
    m_ja = ui::namedButton(QStringLiteral("Ja"), this);
    m_nej = ui::namedButton(QStringLiteral("Nej"), this);
    m_ja->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(m_ja);
    buttons->addWidget(m_nej);
    v->addLayout(buttons);
    connect(m_ja, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_nej, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 420);
}

void TBekraeftForm::fyld(const TBekraeftelse &b)
{
    setWindowTitle(b.caption);
    m_kilde->setText(b.kilde);
    m_destination->setText(b.destination);
    m_filer->clear();
    m_filer->addItems(b.filer);
    m_mapper->clear();
    m_mapper->addItems(b.mapper);
    m_spoergsmaal->setText(b.spoergsmaal);
    m_spoergsmaal->setAccessibleName(b.spoergsmaal);
    // The icon follows the operation: Slet shows the trash icon, Flyt an arrow, and any other
    // value, that is Kopier, the new-folder icon.
    const QStyle::StandardPixmap pix = b.ikon == TBekraeftelse::Slet ? QStyle::SP_TrashIcon
                                       : b.ikon == TBekraeftelse::Flyt ? QStyle::SP_ArrowForward
                                                                      : QStyle::SP_FileDialogNewFolder;
    m_ikon->setPixmap(style()->standardIcon(pix).pixmap(32, 32));
    // Enter answers with the default button, so a question that destroys
    // data for good defaults to "Nej".
    QPushButton *standard = b.nejForvalgt ? m_nej : m_ja;
    (b.nejForvalgt ? m_ja : m_nej)->setDefault(false);
    // The box is reused, so the button that was the default for the previous question is cleared
    // first. Focus also goes to the new default, so Enter and Space both hit the same button.
    standard->setDefault(true);
    standard->setFocus();
}

TKonfliktForm::TKonfliktForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Hvad skal der gøres"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *v = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_navne = new QListWidget(this);
    v->addWidget(m_label);
    v->addWidget(m_navne);
    auto *box = new QGroupBox(QStringLiteral("Handling"), this);
    auto *bv = new QVBoxLayout(box);
    m_valg = new QButtonGroup(this);
    const char *captions[] = {"Overskriv ingen", "Overskriv alle", "Spørg hver gang", "Opret kopier"};
    // The button ids 0 to 3 are the TKonfliktValg values in order; fyld and valg rely on this to
    // convert between the enum and the checked id.
    for (int i = 0; i < 4; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(captions[i]), box);
        m_valg->addButton(r, i);
        bv->addWidget(r);
    }
    v->addWidget(box);
    auto *fort = ui::namedButton(QStringLiteral("Forsæt"), this);
    fort->setDefault(true);
    v->addWidget(fort, 0, Qt::AlignRight);
    connect(fort, &QPushButton::clicked, this, &QDialog::accept);
    resize(360, 380);
}

void TKonfliktForm::fyld(const QString &label, const QStringList &navne, TKonfliktValg valg)
{
    m_label->setText(label);
    m_label->setAccessibleName(label);
    m_navne->setAccessibleName(label);
    m_navne->clear();
    m_navne->addItems(navne);
    // Checks the radio button whose id is the enum's value, so SpoergHverGang (2) checks "Spørg
    // hver gang". The group is exclusive, so the previous choice clears.
    m_valg->button(int(valg))->setChecked(true);
}

TKonfliktValg TKonfliktForm::valg() const
{
    // checkedId is -1 when no button is checked; the bound turns that into 0, OverskrivIngen, and
    // keeps any id inside the enum's range.
    return TKonfliktValg(qBound(0, m_valg->checkedId(), 3));
}

TFilDialogForms::TFilDialogForms() = default;

TFilDialogForms::~TFilDialogForms()
{
    delete m_bekraeft;
    delete m_konflikt;
}

bool TFilDialogForms::bekraeft(const TBekraeftelse &b)
{
    // Made on first use and then kept, so later calls reuse the same box once fyld has replaced
    // its contents.
    if (!m_bekraeft)
        m_bekraeft = new TBekraeftForm(ui::anchorWindow());
    m_bekraeft->fyld(b);
    return m_bekraeft->exec() == QDialog::Accepted;
}

bool TFilDialogForms::konflikt(const QString &label, const QStringList &navne, TKonfliktValg &valg)
{
    if (!m_konflikt)
        m_konflikt = new TKonfliktForm(ui::anchorWindow());
    m_konflikt->fyld(label, navne, valg);
    // The choice is written back even when the box closes without "Forsæt". The false result then
    // tells the caller the box was not accepted.
    const bool ok = m_konflikt->exec() == QDialog::Accepted;
    valg = m_konflikt->valg();
    return ok;
}

bool TFilDialogForms::spoergNejForvalgt(const QStringList &lines)
{
    // When ui::script() is set, the question goes to ui::askQuestion and no box is built.
    if (ui::script())
        return ui::askQuestion(nullptr, lines);
    QDialog box(ui::anchorWindow());
    box.setWindowTitle(QStringLiteral("Spørgemål"));
    box.setAccessibleName(box.windowTitle());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *v = new QVBoxLayout(&box);
    auto *text = new QPlainTextEdit(lines.join(u'\n'), &box);
    text->setReadOnly(true);
    text->setAccessibleName(QStringLiteral("Spørgemål"));
    text->setMinimumSize(360, 90);
    // The text area is capped at three lines more than the question has. With 4 lines and a
    // 16-pixel line spacing it is at most 112 pixels high.
    text->setMaximumHeight(text->fontMetrics().lineSpacing() * int(lines.size() + 3));
    v->addWidget(text);
    auto *row = new QHBoxLayout;
    auto *ja = ui::namedButton(QStringLiteral("Ja"), &box);
    auto *nej = ui::namedButton(QStringLiteral("Nej"), &box);
    row->addStretch();
    row->addWidget(ja);
    row->addWidget(nej);
    v->addLayout(row);
    QObject::connect(ja, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(nej, &QPushButton::clicked, &box, &QDialog::reject);
    // "Nej" is both default and focused, so Enter or Space declines rather than destroying data.
    nej->setDefault(true);
    nej->setFocus();
    box.adjustSize();
    // Centred on the anchor's top-level window; without an anchor the box keeps Qt's own
    // placement.
    if (QWidget *anchor = ui::anchorWindow())
        box.move(anchor->window()->frameGeometry().center() - QPoint(box.width() / 2, box.height() / 2));
    return box.exec() == QDialog::Accepted;
}

// With no parent given, the window hangs off ui::anchorWindow(). As a tool window kept on top, it
// stays above the main window without blocking it.
TKopiererForm::TKopiererForm(QWidget *parent)
    : QWidget(parent ? parent : ui::anchorWindow(), Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Kopierer"));
    auto *v = new QVBoxLayout(this);
    m_info = new QLabel(QStringLiteral("Kopierings information"), this);
    m_fil = new QProgressBar(this);
    m_fil->setAccessibleName(QStringLiteral("Fil"));
    auto *row = new QHBoxLayout;
    auto *rest = new QLabel(QStringLiteral(" Resterende elementer: "), this);
    m_procent = new QLabel(this);
    m_rest = new QLabel(this);
    row->addWidget(rest);
    row->addWidget(m_procent);
    row->addWidget(m_rest);
    row->addStretch();
    m_total = new QProgressBar(this);
    m_total->setAccessibleName(QStringLiteral("I alt"));
    m_notits = new QLabel(this);
    m_taelle = new QProgressBar(this);
    m_taelle->setAccessibleName(QStringLiteral("Indlæste mapper"));
    auto *status = new QHBoxLayout;
    // Creates the two equally stretched status panels that setStatus addresses as 0 and 1.
    for (auto *&p : m_panel) {
        p = new QLabel(this);
        p->setFrameShape(QFrame::StyledPanel);
        status->addWidget(p, 1);
    }
    v->addWidget(m_info);
    v->addWidget(m_fil);
    v->addLayout(row);
    v->addWidget(m_total);
    v->addWidget(m_notits);
    v->addWidget(m_taelle);
    v->addLayout(status);
    resize(420, 230);
}

void TKopiererForm::aabn()
{
    // m_cursor keeps the cursor stack balanced. A second aabn without luk pushes nothing, and luk
    // restores only a cursor this window pushed.
    if (!m_cursor) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_cursor = true;
    }
    show();
    raise();
}

void TKopiererForm::luk()
{
    hide();
    if (m_cursor) {
        QApplication::restoreOverrideCursor();
        m_cursor = false;
    }
}

void TKopiererForm::setInfo(const QString &t) { m_info->setText(t); m_info->setAccessibleName(t); }
void TKopiererForm::setFilProcent(int p) { m_fil->setValue(p); }
void TKopiererForm::setTotalProcent(int p) { m_total->setValue(p); }
void TKopiererForm::setProcentTekst(const QString &t) { m_procent->setText(t); }
void TKopiererForm::setRestTekst(const QString &t) { m_rest->setText(t); }
void TKopiererForm::setNotits(const QString &t) { m_notits->setText(t); }
// A count of 0 or less becomes a maximum of 1, so the bar never gets a zero range.
void TKopiererForm::setTaelleMax(int m) { m_taelle->setMaximum(qMax(1, m)); }
// QProgressBar ignores values outside its range, so an overshoot is clamped instead: with a
// maximum of 10, a value of 12 shows 10, a full bar.
void TKopiererForm::setTaelle(int v) { m_taelle->setValue(qMin(v, m_taelle->maximum())); }

void TKopiererForm::setStatus(int panel, const QString &t)
{
    // Only panels 0 and 1 exist; any other index is ignored.
    if (panel >= 0 && panel < 2)
        m_panel[panel]->setText(t);
}

} // namespace taglund
