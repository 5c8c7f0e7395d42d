/*
 * Runs the copy progress window. aabnFremdrift resets the counters and shows the window,
 * elementFaerdig and delFaerdig advance the overall share, filFremdrift advances the current
 * file's share, and lukFremdrift zeroes the bars and closes the window. The window is the one set
 * from outside or, on first use, a TKopiererForm owned here. Pending events are handled at most
 * every 40 ms so the windows stay painted without slowing the copy.
 */
#include "filebox/prehandlinger.h"

#include "filebox/dialogforms.h"

#include <QCoreApplication>
#include <QLocale>

namespace taglund {

TPrehandlinger::TPrehandlinger(QObject *parent) : TInformation(parent) {}

TPrehandlinger::~TPrehandlinger() = default;

// Creates and owns a TKopiererForm only when no window was set, so a window set from outside is
// used as it is.
TFremdriftsVindue *TPrehandlinger::vindue()
{
    if (!m_vindue) {
        m_eget = std::make_unique<TKopiererForm>();
        m_vindue = m_eget.get();
    }
    return m_vindue;
}

void TPrehandlinger::aabnFremdrift(const QString &info, int taelleMax)
{
    FTotalBytes = 0;
    FBytesDone = 0;
    FAntalElementer = 0;
    FAntalMapper = 1;
    // -1 matches no real percentage, so the first file step is always shown, even 0%.
    m_filProcent = -1;
    TFremdriftsVindue *v = vindue();
    v->setFilProcent(0);
    v->setTotalProcent(0);
    if (m_opgave)
        m_opgave(0);
    v->setInfo(info);
    v->setProcentTekst(QStringLiteral("0%"));
    v->setRestTekst(QString());
    v->setNotits(QString());
    v->setStatus(0, QStringLiteral("Indlæste mapper"));
    v->setStatus(1, QString());
    v->setTaelleMax(taelleMax);
    v->setTaelle(0);
    v->aabn();
    m_sidst.start();
    // Lets the window paint before the counting, which may take a while.
    QCoreApplication::processEvents();
}

void TPrehandlinger::lukFremdrift()
{
    TFremdriftsVindue *v = vindue();
    v->setFilProcent(0);
    v->setTotalProcent(0);
    if (m_opgave)
        m_opgave(0);
    v->luk();
}

void TPrehandlinger::elementFaerdig(qint64 bytes)
{
    // Clamped at zero, so extra calls never show a negative remaining count.
    FAntalElementer = qMax(0, FAntalElementer - 1);
    delFaerdig(bytes);
}

void TPrehandlinger::delFaerdig(qint64 bytes)
{
    FBytesDone += bytes;
    // Nothing to copy counts as 100%. Example: 250 of 1000 bytes gives 25; a count above the total
    // is held at 100.
    const int pct = FTotalBytes <= 0 ? 100 : int(qMin<qint64>(100, FBytesDone * 100 / FTotalBytes));
    TFremdriftsVindue *v = vindue();
    v->setTotalProcent(pct);
    v->setProcentTekst(QString::number(pct) + u'%');
    v->setRestTekst(QLocale().toString(FAntalElementer));
    if (m_opgave)
        m_opgave(pct);
    holdVinduerILive();
}

void TPrehandlinger::filFremdrift(qint64 done, qint64 total)
{
    // Rounds to the nearest percent: 1 of 3 bytes gives (100 + 1) / 3 = 33, and 2 of 3 gives (200
    // + 1) / 3 = 67. Unchanged percentages are skipped, so the window is not redrawn for every
    // chunk.
    const int pct = total <= 0 ? 100 : int((done * 100 + total / 2) / total);
    if (pct == m_filProcent)
        return;
    m_filProcent = pct;
    vindue()->setFilProcent(pct);
    holdVinduerILive();
}

// Handling every pending event after every small file would cost more than
// the copy itself; a few times a second keeps the windows painted.
void TPrehandlinger::holdVinduerILive()
{
    // An invalid timer, before aabnFremdrift has run, always lets events through.
    if (m_sidst.isValid() && m_sidst.elapsed() < 40)
        return;
    m_sidst.restart();
    QCoreApplication::processEvents();
}

} // namespace taglund
