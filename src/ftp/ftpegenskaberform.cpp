/*
 * Dialog for editing, saving and choosing FTP connections. The left side lists the connections
 * saved by FtpMappe in m_optdir, with a name field and Gem, Ny and Slet. The right side holds the
 * fields of one connection. A click loads a connection into the fields, and a double click also
 * accepts. The constructor reads the last connection and window place from TFtpEgenskaber, which
 * egenskaber and gemEgenskaber write back together with the current position. Test forbindelse
 * only emits testRequested, once the fields are filled in.
 */
#include "ftp/ftpegenskaberform.h"

#include "ui/controls.h"
#include "ui/questions.h"
#include "ui/skaermplads.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

namespace taglund {

namespace {

// The label is the field's buddy and its text is the field's accessible name, so both point to the
// same field.
QLineEdit *field(const QString &caption, QFormLayout *form, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setAccessibleName(caption);
    auto *label = new QLabel(caption, parent);
    label->setBuddy(e);
    form->addRow(label, e);
    return e;
}

} // namespace

TFtpEgenskaberForm::TFtpEgenskaberForm(const QString &optdir, QWidget *parent)
    : QDialog(parent), m_optdir(optdir)
{
    setWindowTitle(QStringLiteral("FTP egenskaber"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);

    auto *left = new QGroupBox(QStringLiteral("Eksisterende forbindelser"), this);
    m_list = new QListWidget(left);
    m_list->setAccessibleName(QStringLiteral("Eksisterende forbindelser"));
    auto *navnLabel = new QLabel(QStringLiteral("Gem som"), left);
    m_navn = new QLineEdit(left);
    m_navn->setAccessibleName(QStringLiteral("Gem som"));
    navnLabel->setBuddy(m_navn);
    QPushButton *gemB = ui::namedButton(QStringLiteral("Gem"), left);
    QPushButton *nyB = ui::namedButton(QStringLiteral("Ny"), left);
    QPushButton *sletB = ui::namedButton(QStringLiteral("Slet"), left);
    auto *leftButtons = new QHBoxLayout;
    leftButtons->addWidget(gemB);
    leftButtons->addWidget(nyB);
    leftButtons->addWidget(sletB);
    auto *ll = new QVBoxLayout(left);
    ll->addWidget(m_list, 1);
    ll->addWidget(navnLabel);
    ll->addWidget(m_navn);
    ll->addLayout(leftButtons);

    auto *right = new QWidget(this);
    auto *form = new QFormLayout;
    m_host = field(QStringLiteral("Host"), form, right);
    m_port = field(QStringLiteral("Port"), form, right);
    // Allows only digits, at most five of them, and an empty field.
    m_port->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), m_port));
    m_bruger = field(QStringLiteral("Brugernavn"), form, right);
    m_password = field(QStringLiteral("Password"), form, right);
    m_password->setEchoMode(QLineEdit::Password);
    m_mappe = field(QStringLiteral("Mappe"), form, right);
    m_gemPassword = new QCheckBox(QStringLiteral("Gem også password"), right);
    form->addRow(m_gemPassword);
    m_protokol = new QComboBox(right);
    m_protokol->addItems({QStringLiteral("FTP"), QStringLiteral("FTPS (kræver TLS)"), QStringLiteral("SFTP")});
    m_protokol->setAccessibleName(QStringLiteral("Protokol"));
    auto *protokolLabel = new QLabel(QStringLiteral("Protokol"), right);
    protokolLabel->setBuddy(m_protokol);
    form->addRow(protokolLabel, m_protokol);
    m_aktiv = new QCheckBox(QStringLiteral("Aktiv dataforbindelse (ikke bag en router)"), right);
    form->addRow(m_aktiv);
    m_noeglefil = field(QStringLiteral("Nøglefil (SFTP)"), form, right);
    m_uploadVedGem = new QCheckBox(QStringLiteral("Upload ved gem"), right);
    m_uploadVedGem->setToolTip(QStringLiteral("Upload dokumentet hver gang det gemmes"));
    form->addRow(m_uploadVedGem);
    m_test = ui::namedButton(QStringLiteral("Test forbindelse"), right);
    m_test->setToolTip(QStringLiteral("Log ind, skift til mappen og vis hvad den indeholder, uden at uploade"));
    form->addRow(m_test);
    // Only SFTP uses a key file, and only the other protocols have an active/passive mode.
    const auto follow = [this] {
        const bool sftp = m_protokol->currentIndex() == int(TFtpProtokol::Sftp);
        m_aktiv->setEnabled(!sftp);
        m_noeglefil->setEnabled(sftp);
    };
    connect(m_protokol, &QComboBox::currentIndexChanged, this, follow);
    QPushButton *anvend = ui::namedButton(QStringLiteral("Anvend"), right);
    QPushButton *annuller = ui::namedButton(QStringLiteral("Annuller"), right);
    anvend->setDefault(true);
    auto *rightButtons = new QHBoxLayout;
    rightButtons->addStretch();
    rightButtons->addWidget(anvend);
    rightButtons->addWidget(annuller);
    auto *rl = new QVBoxLayout(right);
    rl->addLayout(form);
    rl->addStretch();
    rl->addLayout(rightButtons);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(left, 2);
    layout->addWidget(right, 3);

    connect(gemB, &QPushButton::clicked, this, &TFtpEgenskaberForm::gem);
    connect(nyB, &QPushButton::clicked, this, &TFtpEgenskaberForm::ny);
    connect(sletB, &QPushButton::clicked, this, &TFtpEgenskaberForm::slet);
    connect(anvend, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_test, &QPushButton::clicked, this, &TFtpEgenskaberForm::test);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) { vaelg(it->text()); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) {
        vaelg(it->text());
        accept();
    });

    const TFtpEgenskaber e = TFtpEgenskaber::read(m_optdir);
    setForbindelse(e.forbindelse);
    // A saved place is used only if the dialog at that place, at its hint size, reaches a screen;
    // otherwise showEvent centres it.
    m_hasPlace = e.harPlacering && ui::naasPaaSkaerm(QRect(QPoint(e.left, e.top), sizeHint()));
    if (m_hasPlace)
        move(e.left, e.top);
    // The folder is ensured before the list is read from it.
    FtpMappe::ensure(m_optdir);
    fyldListe();
}

TFtpForbindelse TFtpEgenskaberForm::forbindelse() const
{
    TFtpForbindelse c;
    c.host = m_host->text();
    c.port = m_port->text();
    c.brugernavn = m_bruger->text();
    c.password = m_password->text();
    c.mappe = m_mappe->text();
    c.gemPassword = m_gemPassword->isChecked();
    // The combo index is cast straight to TFtpProtokol, so the item order above must stay aligned
    // with the enum.
    c.protokol = TFtpProtokol(m_protokol->currentIndex());
    // An unchecked "Aktiv" box means passive mode.
    c.passiv = !m_aktiv->isChecked();
    c.noeglefil = m_noeglefil->text();
    c.uploadVedGem = m_uploadVedGem->isChecked();
    return c;
}

void TFtpEgenskaberForm::setForbindelse(const TFtpForbindelse &c)
{
    m_host->setText(c.host);
    m_port->setText(c.port);
    m_bruger->setText(c.brugernavn);
    m_password->setText(c.password);
    m_mappe->setText(c.mappe);
    m_gemPassword->setChecked(c.gemPassword);
    m_protokol->setCurrentIndex(int(c.protokol));
    m_aktiv->setChecked(!c.passiv);
    m_noeglefil->setText(c.noeglefil);
    m_uploadVedGem->setChecked(c.uploadVedGem);
    // Set directly, because setCurrentIndex with the index already shown emits no change, and the
    // follow lambda would not run.
    m_noeglefil->setEnabled(c.protokol == TFtpProtokol::Sftp);
    m_aktiv->setEnabled(c.protokol != TFtpProtokol::Sftp);
}

void TFtpEgenskaberForm::test()
{
    const TFtpForbindelse c = forbindelse();
    if (!c.komplet()) {
        ui::showInfo(this, QStringLiteral("Udfyld host, port, brugernavn, password og mappe først."));
        return;
    }
    emit testRequested(c);
}

TFtpEgenskaber TFtpEgenskaberForm::egenskaber() const
{
    TFtpEgenskaber e;
    // The current position is stored and marked valid, so the constructor can restore it next
    // time.
    e.top = y();
    e.left = x();
    e.harPlacering = true;
    e.forbindelse = forbindelse();
    return e;
}

bool TFtpEgenskaberForm::gemEgenskaber(QString *error) const
{
    return egenskaber().write(m_optdir, error);
}

QString TFtpEgenskaberForm::navn() const
{
    return m_navn->text();
}

void TFtpEgenskaberForm::setNavn(const QString &name)
{
    m_navn->setText(name);
}

QStringList TFtpEgenskaberForm::listenavne() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

void TFtpEgenskaberForm::fyldListe()
{
    m_list->clear();
    m_list->addItems(FtpMappe::navne(m_optdir));
}

void TFtpEgenskaberForm::gem()
{
    // The name must be filled in and accepted by gyldigtNavn, and an existing connection is
    // overwritten only after a yes. The list is refilled even when saving fails.
    const QString name = m_navn->text();
    if (name.isEmpty()) {
        ui::showInfo(this, QStringLiteral("Der mangler et filnavn."));
        return;
    }
    if (!FtpMappe::gyldigtNavn(name)) {
        ui::showInfo(this, QStringLiteral("Navnet kan ikke bruges som forbindelsesnavn:\r") + name
                               + QStringLiteral("\rDet må ikke begynde med punktum eller indeholde / \\ : eller styretegn."));
        return;
    }
    if (FtpMappe::exists(m_optdir, name)
        && !ui::askQuestion(this, {name, QStringLiteral("eksisterer allerede."), QStringLiteral("Skal den overskrives?")}))
        return;
    QString error;
    if (!FtpMappe::save(m_optdir, name, forbindelse(), &error))
        ui::showError(this, QStringLiteral("Forbindelsen kunne ikke gemmes.\r") + error);
    fyldListe();
}

void TFtpEgenskaberForm::vaelg(const QString &name)
{
    // The name is set before loading, so after a failed load the field holds the clicked name
    // while the connection fields keep their earlier values.
    m_navn->setText(name);
    TFtpForbindelse c;
    QString error;
    if (!FtpMappe::load(m_optdir, name, c, &error)) {
        ui::showInfo(this, error);
        return;
    }
    setForbindelse(c);
}

// Defaults: FTP on port 21, folder "/", passive. The name field is left alone; ny clears it.
void TFtpEgenskaberForm::emptyFields()
{
    m_host->clear();
    m_bruger->clear();
    m_password->clear();
    m_port->setText(QStringLiteral("21"));
    m_mappe->setText(QStringLiteral("/"));
    m_protokol->setCurrentIndex(int(TFtpProtokol::Ftp));
    m_aktiv->setChecked(false);
    m_noeglefil->clear();
    m_uploadVedGem->setChecked(false);
}

void TFtpEgenskaberForm::ny()
{
    emptyFields();
    m_navn->clear();
}

void TFtpEgenskaberForm::slet()
{
    const QString name = m_navn->text();
    if (name.isEmpty()) {
        ui::showInfo(this, QStringLiteral("Der mangler et forbindelsesnavn."));
        return;
    }
    // A connection already gone from the folder also refreshes the list, so it disappears from
    // view.
    if (!FtpMappe::exists(m_optdir, name)) {
        ui::showInfo(this, QStringLiteral("Filen blev ikke fundet."));
        emptyFields();
        fyldListe();
        return;
    }
    // A file that holds a password must not linger in the desktop's trash.
    const QString file = FtpMappe::fileFor(m_optdir, name);
    TFtpForbindelse stored;
    // A file that cannot be loaded counts as holding no password and goes to the trash.
    const bool password = FtpMappe::load(m_optdir, name, stored) && !stored.password.isEmpty();
    const QString how = password ? QStringLiteral("slettes helt? Den indeholder et password.")
                                 : QStringLiteral("slettes til papirkurven?");
    if (!ui::askQuestion(this, {QStringLiteral("Skal forbindelsen:"), name, how}))
        return;
    const bool gone = password ? QFile::remove(file) : QFile::moveToTrash(file);
    if (!gone) {
        ui::showError(this, (password ? QStringLiteral("Forbindelsen kunne ikke slettes:\r")
                                      : QStringLiteral("Forbindelsen kunne ikke flyttes til papirkurven:\r"))
                                + name);
        return;
    }
    m_navn->clear();
    emptyFields();
    fyldListe();
}

void TFtpEgenskaberForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Placement happens only on the first show; later shows keep wherever the dialog was moved.
    if (m_placed)
        return;
    m_placed = true;
    if (!m_hasPlace) {
        // screen() can be null before the dialog is placed, so the primary screen is the fallback.
        // The frame, not just the client area, is centred on the available geometry.
        if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
    }
}

} // namespace taglund
