/*
 * Keeps a process-wide list of open modal boxes and a flag for the signal-driven ending. Each box
 * is listed by a TAabenBoks guard while its exec runs, and afslutPaaSignal sets the flag and
 * closes every listed box.
 */
#include "ui/afslutning.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <cstdio>

namespace taglund::ui {

namespace {

bool g_afsluttes = false;
QList<QPointer<QDialog>> g_aabne;

} // namespace

void afslutPaaSignal()
{
    g_afsluttes = true;
    // The innermost box first: each one's event loop runs inside the one before.
    const QList<QPointer<QDialog>> aabne = g_aabne;
    for (auto it = aabne.crbegin(); it != aabne.crend(); ++it)
        if (QDialog *box = it->data())
            box->done(QDialog::Rejected);
}

bool afsluttesPaaSignal()
{
    return g_afsluttes;
}

TAabenBoks::TAabenBoks(QDialog *box) : m_box(box)
{
    g_aabne.append(box);
}

TAabenBoks::~TAabenBoks()
{
    g_aabne.removeAll(QPointer<QDialog>(m_box));
    // Also drops entries whose box was deleted while it was still listed.
    g_aabne.removeAll(QPointer<QDialog>());
}

void skrivTilStderr(const QString &title, const QString &text)
{
    QString t = text;
    // CRLF is replaced first so that it becomes one newline, not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    const QByteArray line = (title.isEmpty() ? t : title + QStringLiteral(": ") + t).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

} // namespace taglund::ui
