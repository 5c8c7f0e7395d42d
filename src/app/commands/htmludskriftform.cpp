/*
 * Shows the user's "htmlUdskrift.html" in an editable field and writes its lines into the host's
 * active document. The TPlainEditor field carries the split-lines flag, while m_text is a TDocText
 * over the field's document that loading, saving and writing read the text through. The True and
 * False buttons reload the file before they switch splitting, and updateButtons keeps exactly one
 * of them enabled, with Udskriv enabled only while splitting is off and the host has an active
 * text. Hints reach the box's own status bar through event(), and a converter drives the progress
 * bar and the status line through setProgress and showStatus.
 */
#include "app/commands/htmludskriftform.h"

#include "app/commands/commandhost.h"
#include "core/text/paths.h"
#include "core/text/textfile.h"
#include "ui/questions.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace taglund {

namespace {

// The tooltip and the status tip carry the same hint, and event() shows the status tip in the
// box's own status bar. With autoDefault off, no button becomes the dialog's default, so Enter
// never presses one by itself.
QPushButton *button(const QString &caption, const QString &hint, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setAccessibleName(caption);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAutoDefault(false);
    return b;
}

} // namespace

THtmlUdskriftForm::THtmlUdskriftForm(TCommandHost *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Html udskrift"));
    setAccessibleName(windowTitle());
    resize(720, 520);

    m_field = new TPlainEditor(this, this);
    m_field->setAccessibleName(QStringLiteral("Html udskrift"));
    // Loading, saving and writing read the lines through this object, not through the field, which
    // may be wrapping them on screen.
    m_text = std::make_unique<TDocText>(m_field->document(), m_field);

    m_true = button(QStringLiteral("True"), QStringLiteral("Opdel i linjer gør teksten læselig"), this);
    m_false = button(QStringLiteral("False"),
                     QStringLiteral("Opdel i linjer skal være False før udskrivning i dokument"), this);
    m_write = button(QStringLiteral("Udskriv"),
                     QStringLiteral("Skriv linjerne ind i det aktive dokument ved markøren"), this);
    auto *info = new QToolButton(this);
    const QString infoHint = QStringLiteral("Information: Omskriver tekstfiler til Html");
    info->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    info->setToolTip(infoHint);
    info->setStatusTip(infoHint);
    info->setAccessibleName(infoHint);
    QPushButton *close = button(QStringLiteral("Luk boksen"), QStringLiteral("Luk boksen"), this);

    connect(m_true, &QPushButton::clicked, this, &THtmlUdskriftForm::splitOn);
    connect(m_false, &QPushButton::clicked, this, &THtmlUdskriftForm::splitOff);
    connect(m_write, &QPushButton::clicked, this, &THtmlUdskriftForm::writeToDocument);
    // Without a host, the information button does nothing.
    connect(info, &QToolButton::clicked, this, [this] {
        if (m_host)
            m_host->helpInfo(QStringLiteral("Information"), QStringLiteral("Omskriver tekstfiler til Html"));
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_true);
    buttons->addWidget(m_false);
    buttons->addWidget(m_write);
    buttons->addStretch();
    buttons->addWidget(info);
    buttons->addWidget(close);

    m_progress = new QProgressBar(this);
    m_progress->setAccessibleName(QStringLiteral("Fremdrift"));
    // This range matches the clamp in setProgress, so a converter can pass plain percentages.
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setMaximumWidth(160);
    m_status = new QStatusBar(this);
    m_status->setAccessibleName(QStringLiteral("Statuslinje"));
    m_status->setSizeGripEnabled(false);
    m_status->addPermanentWidget(m_progress);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_status);

    // The box opens with line splitting on: True is disabled, False is enabled, and Udskriv stays
    // disabled until the user turns splitting off.
    setSplitting(true);
}

THtmlUdskriftForm::~THtmlUdskriftForm()
{
    // The text operations watch the field's document: let go before it goes.
    m_text.reset();
}

QString THtmlUdskriftForm::filePath() const
{
    // The path is empty when there is no host or the host knows no user folder. reload then leaves
    // the field empty and saveFile refuses.
    const QString folder = m_host ? m_host->userFolder() : QString();
    return folder.isEmpty() ? QString() : joinPath(folder, fileName());
}

bool THtmlUdskriftForm::splitting() const
{
    return m_field->splitsLines();
}

bool THtmlUdskriftForm::reload()
{
    if (m_host)
        m_field->setFont(m_host->documentFont());
    QString text;
    bool ok = true;
    const QString path = filePath();
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        QByteArray bytes;
        QString error;
        if (TextFile::readBytes(path, bytes, &error)) {
            // The decoded text is split into lines and joined again with '\n', whatever line
            // breaks the file had.
            text = TextFile::splitLines(TextFile::decodeDocument(bytes).text).join(u'\n');
        } else {
            // After a read error, the field is still cleared below and the method returns false.
            ui::showError(this, QStringLiteral("Filen ") + path + QStringLiteral(" kunne ikke læses.\r") + error);
            ok = false;
        }
    }
    m_field->setPlainText(text);
    // The freshly loaded text counts as unmodified.
    m_text->setModified(false);
    return ok;
}

void THtmlUdskriftForm::showFile()
{
    reload();
    show();
    raise();
    activateWindow();
}

bool THtmlUdskriftForm::saveFile(QString *error)
{
    const QString path = filePath();
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("Brugermappen er ikke kendt.");
        return false;
    }
    // The document's own lines: the field may be wrapping them on the screen.
    const QString all = m_text->Text() + QStringLiteral("\r\n");
    // HTML made from rich text may hold characters Windows-1252 lacks.
    const TextEncoding encoding = TextFile::encodingForSave(all, TextEncoding::Cp1252);
    // The text goes out with one CRLF after its last line, in the chosen encoding. The success
    // flag and any error come straight from writeBytes.
    return TextFile::writeBytes(path, TextFile::encode(all, encoding), error);
}

void THtmlUdskriftForm::setProgress(int percent)
{
    // Out-of-range values are pinned: 130 shows as 100, and -5 shows as 0.
    m_progress->setValue(std::clamp(percent, 0, 100));
}

void THtmlUdskriftForm::showStatus(const QString &text)
{
    m_status->showMessage(text);
}

void THtmlUdskriftForm::setSplitting(bool on)
{
    m_field->setSplitLines(on);
    updateButtons();
}

// Any edits made in the field are replaced by the file's text before splitting changes; splitOff
// does the same.
void THtmlUdskriftForm::splitOn()
{
    reload();
    setSplitting(true);
}

void THtmlUdskriftForm::splitOff()
{
    reload();
    setSplitting(false);
}

void THtmlUdskriftForm::activeDocumentChanged()
{
    updateButtons();
}

void THtmlUdskriftForm::updateButtons()
{
    // Only the button that would change the current state is enabled.
    const bool on = splitting();
    m_true->setEnabled(!on);
    m_false->setEnabled(on);
    m_write->setEnabled(!on && m_host && m_host->activeText());
}

int THtmlUdskriftForm::writeToDocument()
{
    TDocText *target = m_host ? m_host->activeText() : nullptr;
    // Nothing is written while no document is active or splitting is on, and the result is 0.
    if (!target || splitting())
        return 0;
    const QStringList lines = m_text->Lines();
    // An empty field writes nothing and returns 0.
    if (m_text->Length() == 0)
        return 0;
    QTextCursor undoStep(target->document());
    // The lines written inside one edit block on the target's document form a single undo step
    // there. AFortryd can then take the whole write back at once.
    undoStep.beginEditBlock();
    for (const QString &line : lines)
        m_host->writeLine(line);
    undoStep.endEditBlock();
    // The caret has moved through the writes, so the host refreshes its caret information.
    m_host->caretChanged();
    return int(lines.size());
}

bool THtmlUdskriftForm::event(QEvent *e)
{
    // A dialog has no status bar of its own to take the long part of hints.
    if (e->type() == QEvent::StatusTip) {
        m_status->showMessage(static_cast<QStatusTipEvent *>(e)->tip());
        // Handling the tip here keeps it from going on to the main window's status bar.
        return true;
    }
    return QDialog::event(e);
}

void THtmlUdskriftForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The enabled states are recomputed on each show, because a document may have opened or closed
    // while the box was hidden.
    updateButtons();
}

} // namespace taglund
