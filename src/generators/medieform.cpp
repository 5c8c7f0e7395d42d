/*
 * Builds the media box "Multimedie". It holds the element choice, the wrapper check boxes, one
 * attribute column each for audio, video and img made by lavKolonne, and a bottom row of buttons.
 * The file button goes through the replaceable filVaelger. It fills the chosen element's file
 * field, or the video poster field, and keeps the absolute path beside it. valg and setValg copy
 * every widget to and from TMedieValg. laes and gem store only the position and the audio and
 * video sizes.
 */
#include "generators/medieform.h"
#include "core/programhost.h"
#include "core/text/paths.h"
#include "core/winform.h"
#include "generators/kommandoknap.h"
#include "generators/skemaform.h"
#include "ui/controls.h"
#include "ui/skaermplads.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace taglund {

namespace {

// The index is the element id: 0 audio, 1 video, 2 img. It is the same index as the radio ids and
// as kolonner.
const char *const kElementNavne[] = {"audio", "video", "img"};

QLineEdit *stoerrelsesFelt(const QString &caption, QWidget *parent)
{
    auto *e = new QLineEdit(QStringLiteral("0"), parent);
    e->setAccessibleName(caption);
    e->setMaxLength(kMaxStoerrelseCifre);
    // Up to five digits are accepted, and an empty field is allowed. The field starts at "0".
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), e));
    e->setMaximumWidth(64);
    return e;
}

} // namespace

Tmedieform::FilVaelger &Tmedieform::filVaelger()
{
    // A function-local static made once. Assigning through the returned reference changes every
    // later pick in the program.
    static FilVaelger f = [](QWidget *parent, const QString &title, const QString &folder) {
        return QFileDialog::getOpenFileName(parent, title, folder);
    };
    return f;
}

Tmedieform::Tmedieform(TProgramHost *host, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_host(host)
{
    setWindowTitle(QStringLiteral("Multimedie"));
    auto *top = new QVBoxLayout(this);

    auto *valgRad = new QHBoxLayout;
    auto *elementer = new QGroupBox(QStringLiteral("Elementer"), this);
    auto *eg = new QGridLayout(elementer);
    elementGroup = new QButtonGroup(this);
    static const char *const captions[] = {"Audio", "Video", "Img"};
    // The radio ids 0 to 2 match TMedieElement, so checkedId() can index kolonner and
    // kElementNavne directly.
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(QString::fromLatin1(captions[i]), elementer);
        elementGroup->addButton(r, i);
        eg->addWidget(r, i, 0);
        eg->addWidget(html5Knap(elementer, QString::fromLatin1(kElementNavne[i])), i, 1);
    }
    valgRad->addWidget(elementer);

    auto *omg = new QGroupBox(QStringLiteral("Vælg omgivende html-tags"), this);
    auto *og = new QGridLayout(omg);
    for (int i = 0; i < medieOmgivende().size(); ++i) {
        const QString e = medieOmgivende()[i];
        auto *c = new QCheckBox(e, omg);
        omgivendeChecks << c;
        // The boxes fill three rows per column pair. For example, i=4 goes to row 1, with the
        // check box in grid column 2 and its info button in column 3. Row 3 then holds "Ingen
        // omgivende tags" across four columns.
        og->addWidget(c, i % 3, (i / 3) * 2);
        og->addWidget(html5Knap(omg, e), i % 3, (i / 3) * 2 + 1);
    }
    QPushButton *ingen = ui::namedButton(QStringLiteral("Ingen omgivende tags"), omg);
    connect(ingen, &QPushButton::clicked, this, [this] {
        for (QCheckBox *c : std::as_const(omgivendeChecks))
            c->setChecked(false);
    });
    og->addWidget(ingen, 3, 0, 1, 4);
    valgRad->addWidget(omg);
    top->addLayout(valgRad);

    auto *kolRad = new QHBoxLayout;
    // The order must stay audio, video, img. lavKolonne fills kolonner[int(e)], and the later
    // connect to kolonner[1] needs the video column to exist.
    for (TMedieElement e : {TMedieElement::Audio, TMedieElement::Video, TMedieElement::Img})
        kolRad->addWidget(lavKolonne(e));
    top->addLayout(kolRad);

    auto *bund = new QHBoxLayout;
    QPushButton *info = ui::namedButton(QStringLiteral("Information"), this);
    connect(info, &QPushButton::clicked, this,
            [this] { m_host->HelpInfo(QStringLiteral("Information"), QStringLiteral("Medie boksen")); });
    elementInfoKnap = ui::namedButton(QStringLiteral("Information: audio"), this);
    connect(elementInfoKnap, &QPushButton::clicked, this,
            [this] { m_host->HelpInfo(QStringLiteral("Html5"), valgtElement()); });
    hentKnap = ui::namedButton(QStringLiteral("Hent filnavn: audio"), this);
    hentKnap->setToolTip(QStringLiteral("Hent filnavn fra mappe"));
    connect(hentKnap, &QPushButton::clicked, this, &Tmedieform::hentFilnavn);
    medStiCheck = new QCheckBox(QStringLiteral("Filnavn med sti"), this);
    udskrivKnap = ui::namedButton(QStringLiteral("Udskriv"), this);
    udskrivKnap->setToolTip(QStringLiteral("Udskriv valgte element i aktuelle dokument"));
    connect(udskrivKnap, &QPushButton::clicked, this, &Tmedieform::udskriv);
    udskrivKnap->setDefault(true);
    QPushButton *luk = ui::namedButton(QStringLiteral("Luk multimedieboksen"), this);
    connect(luk, &QPushButton::clicked, this, &QDialog::close);
    for (QWidget *w : {static_cast<QWidget *>(info), static_cast<QWidget *>(elementInfoKnap),
                       static_cast<QWidget *>(hentKnap), static_cast<QWidget *>(medStiCheck),
                       static_cast<QWidget *>(udskrivKnap), static_cast<QWidget *>(luk)})
        bund->addWidget(w);
    top->addLayout(bund);

    // idToggled fires once for the button turned off and once for the one turned on. Reacting only
    // to "on" updates the labels once per switch.
    connect(elementGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            opdaterKnapper();
    });
    // posterHent exists only in the video column, so this connect must come after lavKolonne has
    // made it.
    connect(kolonner[1].posterHent, &QCheckBox::toggled, this, &Tmedieform::opdaterKnapper);

    // setValg ends in opdaterKnapper, which gives the element and file buttons labels that match
    // the default element.
    setValg(TMedieValg());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QToolButton *Tmedieform::html5Knap(QWidget *where, const QString &entry)
{
    QToolButton *b = infoButton(where, QStringLiteral("Information: ") + entry);
    connect(b, &QToolButton::clicked, this, [this, entry] { m_host->HelpInfo(QStringLiteral("Html5"), entry); });
    return b;
}

QGroupBox *Tmedieform::lavKolonne(TMedieElement e)
{
    const int i = int(e);
    const QString navn = QString::fromLatin1(kElementNavne[i]);
    // The lambdas below capture k by reference. That is valid because kolonner is a member array
    // that lives as long as the box.
    Kolonne &k = kolonner[i];
    k.boks = new QGroupBox(QStringLiteral("Vælg %1 attributter").arg(navn), this);
    auto *g = new QGridLayout(k.boks);
    int row = 0;

    k.fil = new QLineEdit(k.boks);
    k.fil->setAccessibleName(QStringLiteral("Filnavn: ") + navn);
    // A name typed by hand is no longer the picked file.
    connect(k.fil, &QLineEdit::textEdited, this, [&k] { k.valgtSti.clear(); });
    g->addWidget(k.fil, row++, 0, 1, 3);

    k.bredde = stoerrelsesFelt(QStringLiteral("Width "), k.boks);
    k.hoejde = stoerrelsesFelt(QStringLiteral("Height "), k.boks);
    g->addWidget(feltEtiket(QStringLiteral("Width "), k.bredde, k.boks), row, 0);
    g->addWidget(k.bredde, row++, 1);
    g->addWidget(feltEtiket(QStringLiteral("Height "), k.hoejde, k.boks), row, 0);
    g->addWidget(k.hoejde, row++, 1);

    // Each call adds a check box and its Html5 info button on the current row, then moves row on
    // by one.
    auto check = [&](const QString &attr) {
        auto *c = new QCheckBox(attr, k.boks);
        g->addWidget(c, row, 0);
        g->addWidget(html5Knap(k.boks, attr), row, 1);
        ++row;
        return c;
    };
    k.src = check(QStringLiteral("src"));
    // Only img gets alt and title, and only audio and video get the play attributes and the
    // preload list. The others stay nullptr, and valg and setValg test for that before use.
    if (e == TMedieElement::Img) {
        k.alt = check(QStringLiteral("alt"));
        k.title = check(QStringLiteral("title"));
    } else {
        k.controls = check(QStringLiteral("controls"));
        k.autoplay = check(QStringLiteral("autoplay"));
        k.loop = check(QStringLiteral("loop"));
        k.muted = check(QStringLiteral("muted"));
        k.preload = check(QStringLiteral("preload"));
        k.preloadListe = new QListWidget(k.boks);
        k.preloadListe->addItems(mediePreloadVaerdier());
        k.preloadListe->setAccessibleName(QStringLiteral("Værdier"));
        // This caps the list at roughly three rows: three row heights plus both frame widths plus
        // 4 pixels.
        k.preloadListe->setMaximumHeight(k.preloadListe->sizeHintForRow(0) * 3 + 2 * k.preloadListe->frameWidth() + 4);
        g->addWidget(feltEtiket(QStringLiteral("Værdier"), k.preloadListe, k.boks), row++, 0);
        g->addWidget(k.preloadListe, row++, 0, 1, 3);
    }
    k.width = check(QStringLiteral("width"));
    k.height = check(QStringLiteral("height"));
    if (e == TMedieElement::Video) {
        k.poster = check(QStringLiteral("poster"));
        k.posterFil = new QLineEdit(k.boks);
        k.posterFil->setAccessibleName(QStringLiteral("Filnavn: poster"));
        connect(k.posterFil, &QLineEdit::textEdited, this, [&k] { k.posterValgtSti.clear(); });
        g->addWidget(k.posterFil, row++, 0, 1, 3);
        k.posterHent = new QCheckBox(QStringLiteral("Hent filnavn"), k.boks);
        g->addWidget(k.posterHent, row++, 0, 1, 3);
    }
    // The stretch on the row after the last one keeps the rows packed at the top when the columns
    // differ in height.
    g->setRowStretch(row, 1);
    return k.boks;
}

QString Tmedieform::valgtElement() const
{
    const int id = elementGroup->checkedId();
    // No choice (-1) or an id out of range falls back to "audio".
    return QString::fromLatin1(kElementNavne[id < 0 || id > 2 ? 0 : id]);
}

void Tmedieform::opdaterKnapper()
{
    const QString e = valgtElement();
    elementInfoKnap->setText(QStringLiteral("Information: ") + e);
    elementInfoKnap->setAccessibleName(elementInfoKnap->text());
    const bool poster = kolonner[1].posterHent->isChecked();
    // While "Hent filnavn" is ticked in the video column, the file button is labelled for the
    // poster, whatever element is chosen.
    hentKnap->setText(QStringLiteral("Hent filnavn: ") + (poster ? QStringLiteral("poster") : e));
    hentKnap->setAccessibleName(hentKnap->text());
}

QString Tmedieform::startMappe() const
{
    // The dialog starts in the folder of the active document's file; with no active window or no
    // file name, it starts in the home folder.
    if (Twinform *w = m_host->activeWin(); w && !w->Filnavn.isEmpty())
        return QFileInfo(w->Filnavn).absolutePath();
    return QDir::homePath();
}

void Tmedieform::hentFilnavn()
{
    const QString valgt = filVaelger()(this, hentKnap->text(), startMappe());
    // Cancelling, or picking something that is not a file, leaves every field unchanged.
    if (valgt.isEmpty() || !QFileInfo(valgt).isFile())
        return;
    const QString sti = QFileInfo(valgt).absoluteFilePath();
    // The shown text is the full path or only the name, depending on "Filnavn med sti", but the
    // stored path is always absolute. For example, /m/a.mp3 shows "a.mp3" and stores "/m/a.mp3".
    const QString vist = medStiCheck->isChecked() ? sti : QFileInfo(valgt).fileName();
    // The poster check box wins over the element choice, so the picked file goes to the video
    // poster field.
    if (kolonner[1].posterHent->isChecked()) {
        kolonner[1].posterFil->setText(vist);
        kolonner[1].posterValgtSti = sti;
        return;
    }
    // qBound turns -1 (no element chosen) into 0, so the file goes to the audio column.
    Kolonne &k = kolonner[qBound(0, elementGroup->checkedId(), 2)];
    k.fil->setText(vist);
    k.valgtSti = sti;
}

TMedieValg Tmedieform::valg() const
{
    TMedieValg v;
    v.element = TMedieElement(qBound(0, elementGroup->checkedId(), 2));
    for (int i = 0; i < omgivendeChecks.size(); ++i)
        if (omgivendeChecks[i]->isChecked())
            v.omgivende << medieOmgivende()[i];
    TMedieKolonne *ud[] = {&v.audio, &v.video, &v.img};
    for (int i = 0; i < 3; ++i) {
        const Kolonne &k = kolonner[i];
        TMedieKolonne &m = *ud[i];
        m.fil = k.fil->text();
        m.valgtSti = k.valgtSti;
        m.bredde = k.bredde->text();
        m.hoejde = k.hoejde->text();
        m.src = k.src->isChecked();
        m.width = k.width->isChecked();
        m.height = k.height->isChecked();
        // controls is set only in the audio and video columns, and their other play widgets are
        // made in the same branch.
        if (k.controls) {
            m.controls = k.controls->isChecked();
            m.autoplay = k.autoplay->isChecked();
            m.loop = k.loop->isChecked();
            m.muted = k.muted->isChecked();
            m.preload = k.preload->isChecked();
            // With no current row, preloadVaerdi keeps its default value.
            if (QListWidgetItem *it = k.preloadListe->currentItem())
                m.preloadVaerdi = it->text();
        }
        if (k.poster) {
            m.poster = k.poster->isChecked();
            m.posterFil = k.posterFil->text();
            m.posterValgtSti = k.posterValgtSti;
        }
        if (k.alt) {
            m.alt = k.alt->isChecked();
            m.title = k.title->isChecked();
        }
    }
    return v;
}

void Tmedieform::setValg(const TMedieValg &v)
{
    if (QAbstractButton *b = elementGroup->button(int(v.element)))
        b->setChecked(true);
    for (int i = 0; i < omgivendeChecks.size(); ++i)
        omgivendeChecks[i]->setChecked(v.omgivende.contains(medieOmgivende()[i]));
    const TMedieKolonne *ind[] = {&v.audio, &v.video, &v.img};
    for (int i = 0; i < 3; ++i) {
        Kolonne &k = kolonner[i];
        const TMedieKolonne &m = *ind[i];
        k.fil->setText(m.fil);
        k.valgtSti = m.valgtSti;
        // Sizes pass through medieStoerrelse before they are shown in the fields.
        k.bredde->setText(medieStoerrelse(m.bredde));
        k.hoejde->setText(medieStoerrelse(m.hoejde));
        k.src->setChecked(m.src);
        k.width->setChecked(m.width);
        k.height->setChecked(m.height);
        if (k.controls) {
            k.controls->setChecked(m.controls);
            k.autoplay->setChecked(m.autoplay);
            k.loop->setChecked(m.loop);
            k.muted->setChecked(m.muted);
            k.preload->setChecked(m.preload);
            const int p = int(mediePreloadVaerdier().indexOf(m.preloadVaerdi));
            // A preload value that is not in the list selects the first row.
            k.preloadListe->setCurrentRow(p < 0 ? 0 : p);
        }
        if (k.poster) {
            k.poster->setChecked(m.poster);
            k.posterFil->setText(m.posterFil);
            k.posterValgtSti = m.posterValgtSti;
            // posterHent is always cleared here, so after a restore the file button fills the
            // element's own file field.
            k.posterHent->setChecked(false);
        }
        if (k.alt) {
            k.alt->setChecked(m.alt);
            k.title->setChecked(m.title);
        }
    }
    opdaterKnapper();
}

void Tmedieform::laes(const QString &path)
{
    const TMedieIndstillinger s = laesMedieIndstillinger(path);
    // Only the audio and video sizes come from the file. Everything else keeps what setValg gave
    // it in the constructor.
    kolonner[0].bredde->setText(QString::number(s.audioBredde));
    kolonner[0].hoejde->setText(QString::number(s.audioHoejde));
    kolonner[1].bredde->setText(QString::number(s.videoBredde));
    kolonner[1].hoejde->setText(QString::number(s.videoHoejde));
    move(ui::gemtPlads(QPoint(s.left, s.top), sizeHint(), QPoint(8, 8)));
}

bool Tmedieform::gem(const QString &path, QString *error) const
{
    TMedieIndstillinger s;
    s.top = y();
    s.left = x();
    // Each size is cleaned by medieStoerrelse and then converted with toInt. An empty or
    // unreadable result becomes 0.
    s.audioBredde = medieStoerrelse(kolonner[0].bredde->text()).toInt();
    s.audioHoejde = medieStoerrelse(kolonner[0].hoejde->text()).toInt();
    s.videoBredde = medieStoerrelse(kolonner[1].bredde->text()).toInt();
    s.videoHoejde = medieStoerrelse(kolonner[1].hoejde->text()).toInt();
    return gemMedieIndstillinger(path, s, error);
}

} // namespace taglund
