/*
 * Builds a document window's FTP bar: a row of text-only buttons and, below it, a read-only upload
 * log that starts hidden. The bar puts itself in the window's bar area and turns button presses
 * into signals; the upload request carries its window. setUploading swaps the upload button for
 * the abort button while an upload runs.
 */
#include "ftp/ftpbar.h"

#include "core/winform.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace taglund {

namespace {

// The hint serves as both tooltip and status-bar text.
QAction *addButton(QToolBar *bar, const QString &caption, const QString &hint)
{
    QAction *a = bar->addAction(caption);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    return a;
}

} // namespace

TFtpBar::TFtpBar(Twinform *w) : QWidget(w), m_win(w)
{
    setAccessibleName(QStringLiteral("FTP"));
    m_bar = new QToolBar(this);
    m_bar->setAccessibleName(QStringLiteral("FTP"));
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_upload = addButton(m_bar, QStringLiteral("Upload fil til server"),
                         QStringLiteral("Upload fil til FTP server: Anvender aktuelle forbindelse"));
    m_egenskaber = addButton(m_bar, QStringLiteral("Sæt ftp egenskaber"), QStringLiteral("Sæt ftp egenskaber"));
    m_info = addButton(m_bar, QStringLiteral("Vis/Skjul upload informationer"),
                       QStringLiteral("Vis/Skjul upload informationer"));
    m_afbryd = addButton(m_bar, QStringLiteral("Afbryd upload"), QStringLiteral("Afbryd den upload, der er i gang"));
    // Stays hidden until setUploading(true).
    m_afbryd->setVisible(false);

    m_field = new QPlainTextEdit(this);
    m_field->setReadOnly(true);
    m_field->setAccessibleName(QStringLiteral("Upload informationer"));
    // Only the last 500 lines are kept; older ones are dropped as new ones arrive.
    m_field->setMaximumBlockCount(500);
    // Tall enough for six lines plus a small margin for the frame.
    m_field->setFixedHeight(fontMetrics().lineSpacing() * 6 + 8);
    m_field->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_field->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_field);

    connect(m_upload, &QAction::triggered, this, [this] { emit uploadRequested(m_win); });
    connect(m_egenskaber, &QAction::triggered, this, &TFtpBar::egenskaberRequested);
    connect(m_info, &QAction::triggered, this, [this] { setInfoShown(!infoShown()); });
    connect(m_afbryd, &QAction::triggered, this, &TFtpBar::afbrydRequested);
    w->barArea()->addWidget(this);
}

void TFtpBar::setUploading(bool on)
{
    // Upload is disabled exactly while abort is offered, so a second upload cannot start during
    // one.
    m_upload->setEnabled(!on);
    m_afbryd->setVisible(on);
    m_afbryd->setEnabled(on);
}

bool TFtpBar::infoShown() const
{
    // isHidden reflects only the field's own state, so the answer stays right while the window
    // itself is not shown, where isVisible would give false.
    return !m_field->isHidden();
}

void TFtpBar::setInfoShown(bool on)
{
    m_field->setVisible(on);
}

void TFtpBar::clearInfo()
{
    m_field->clear();
}

void TFtpBar::addInfo(const QString &line)
{
    m_field->appendPlainText(line);
}

} // namespace taglund
