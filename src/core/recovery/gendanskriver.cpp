/*
 * Turns queued snapshot jobs into files in one session folder, on a worker thread of its own.
 * skriv, skrivRtf and fjern each build a Job and hand it to koe, which, under m_mutex, drops any
 * waiting write for the same key and wakes loekke. loekke runs one job at a time through udfoer
 * with the mutex released, while vent blocks until the queue is empty and no job is running.
 * udfoer keeps m_gemt, the copies the index names, in step with the index file, and puts its map
 * entry back whenever the index cannot be written. Failures count in m_fejl and leave the thread
 * as the fejl signal.
 */
#include "core/recovery/gendanskriver.h"
#include "core/text/doctext.h"
#include "core/text/paths.h"
#include "platform/threadpriority.h"

#include <QFile>
#include <QStringEncoder>
#include <QFileInfo>
#include <QHash>
#include <QThread>

namespace taglund {

namespace {

// The copy keeps the document's extension when it is a plain one, so the
// folder is readable by hand; anything else is ".txt".
QString kopiEndelse(const QString &docExt)
{
    // The length includes the dot, so 2 to 12 characters are allowed. For example ".HTML" gives
    // ".html", while ".tar.gz" (a second dot) and an empty extension give ".txt".
    if (docExt.size() < 2 || docExt.size() > 12 || docExt[0] != u'.')
        return QStringLiteral(".txt");
    for (qsizetype i = 1; i < docExt.size(); ++i)
        if (!(docExt[i].isLetterOrNumber() && docExt[i].unicode() < 128))
            return QStringLiteral(".txt");
    return docExt.toLower();
}

// The editor's raw text as the document text operations give it (a
// paragraph break is CR LF, a line break inside a paragraph a single LF),
// in UTF-8 with a mark, in one pass: a large document is not held a second
// time as UTF-16 on its way to the disk.
QByteArray utf8MedCrLf(const QString &raa)
{
    QStringEncoder enc(QStringEncoder::Utf8);
    // The buffer is sized for the worst case: three mark bytes, the encoder's upper bound for
    // every UTF-16 unit, and one byte per paragraph separator. The truncate at the end cuts it
    // back to the bytes actually written.
    QByteArray ud(3 + enc.requiredSpace(raa.size()) + raa.count(QChar::ParagraphSeparator), Qt::Uninitialized);
    char *d = ud.data();
    *d++ = '\xEF';
    *d++ = '\xBB';
    *d++ = '\xBF';
    const QChar *p = raa.constData();
    const QChar *end = p + raa.size();
    while (p < end) {
        const QChar *seg = p;
        // Separators never reach the encoder; they are written by hand. For example, "ab", a
        // paragraph separator and "c" become the mark, 'a', 'b', CR, LF, 'c'. A line separator
        // gives LF alone.
        while (p < end && *p != QChar::ParagraphSeparator && *p != QChar::LineSeparator)
            ++p;
        d = enc.appendToBuffer(d, QStringView(seg, p));
        if (p < end) {
            if (*p == QChar::ParagraphSeparator)
                *d++ = '\r';
            *d++ = '\n';
            ++p;
        }
    }
    ud.truncate(d - ud.constData());
    return ud;
}

} // namespace

TGendanSkriver::TGendanSkriver(QString mappe, QObject *parent) : QObject(parent), m_mappe(std::move(mappe))
{
    // The thread calls loekke through `this`, so the destructor must join it before any member
    // goes away.
    m_traad = QThread::create([this] { loekke(); });
    m_traad->setObjectName(QStringLiteral("gendan"));
    m_traad->start();
}

TGendanSkriver::~TGendanSkriver()
{
    {
        QMutexLocker lock(&m_mutex);
        // m_stop only ends loekke once the queue is empty, so the jobs already queued still run
        // and the wait below blocks the caller until they reach the disk.
        m_stop = true;
        m_nyt.wakeAll();
    }
    m_traad->wait();
    delete m_traad;
}

void TGendanSkriver::skriv(int noegle, const TGendanPost &meta, const QString &tekst, bool maskert)
{
    Job j;
    j.noegle = noegle;
    j.maskert = maskert;
    j.meta = meta;
    // rich decides in udfoer whether bytes are written as given or built from tekst by
    // utf8MedCrLf.
    j.meta.rich = false;
    j.tekst = tekst;
    koe(std::move(j));
}

void TGendanSkriver::skrivRtf(int noegle, const TGendanPost &meta, const QByteArray &rtf)
{
    Job j;
    j.noegle = noegle;
    j.meta = meta;
    j.meta.rich = true;
    j.bytes = rtf;
    koe(std::move(j));
}

void TGendanSkriver::fjern(int noegle)
{
    Job j;
    j.art = Job::Art::Fjern;
    j.noegle = noegle;
    koe(std::move(j));
}

void TGendanSkriver::koe(Job job)
{
    QMutexLocker lock(&m_mutex);
    // A copy still waiting is out of date once a newer one, or the removal, comes.
    std::erase_if(m_koe, [&](const Job &j) { return j.noegle == job.noegle && j.art == Job::Art::Skriv; });
    m_koe.push_back(std::move(job));
    m_nyt.wakeOne();
}

void TGendanSkriver::vent()
{
    QMutexLocker lock(&m_mutex);
    // m_arbejder covers the job already popped from the queue; an empty queue alone would let vent
    // return while that job is still writing.
    while (!m_koe.empty() || m_arbejder)
        m_faerdig.wait(&m_mutex);
}

int TGendanSkriver::antalKopier() const
{
    QMutexLocker lock(&m_mutex);
    return m_antal;
}

int TGendanSkriver::antalFejl() const
{
    QMutexLocker lock(&m_mutex);
    return m_fejl;
}

void TGendanSkriver::meldFejl(const QString &tekst)
{
    {
        QMutexLocker lock(&m_mutex);
        ++m_fejl;
    }
    // The signal is emitted outside the lock, so a receiver that calls antalFejl cannot deadlock.
    emit fejl(tekst);
}

void TGendanSkriver::loekke()
{
    // A key press should not wait for a core the copy is using.
    platform::lowerThreadPriority();
    for (;;) {
        Job job;
        {
            QMutexLocker lock(&m_mutex);
            while (m_koe.empty() && !m_stop)
                m_nyt.wait(&m_mutex);
            // loekke returns only when stop is set and nothing is left, and it wakes any vent
            // caller still waiting.
            if (m_koe.empty()) {
                m_faerdig.wakeAll();
                return;
            }
            job = std::move(m_koe.front());
            m_koe.pop_front();
            m_arbejder = true;
        }
        // udfoer runs without the lock, so koe and vent on the user-interface thread never wait on
        // disk I/O. m_gemt is touched only here.
        udfoer(job);
        QMutexLocker lock(&m_mutex);
        m_arbejder = false;
        if (m_koe.empty())
            m_faerdig.wakeAll();
    }
}

bool TGendanSkriver::gemIndeks(QString *error)
{
    QList<TGendanPost> poster;
    // The index is rewritten whole from m_gemt every time, so it names every live copy, not just
    // the one that changed.
    for (const auto &[noegle, g] : m_gemt)
        poster.append(g.post);
    return GendanIndeks::gem(joinPath(m_mappe, QString::fromLatin1(GendanIndeks::kFilnavn)), poster, error);
}

void TGendanSkriver::udfoer(Job &job)
{
    QString error;
    const auto gammel = m_gemt.find(job.noegle);
    if (job.art == Job::Art::Fjern) {
        if (gammel == m_gemt.end())
            return;
        // g is kept so the entry can be restored if the index write fails. The file is deleted
        // only after the index no longer names it.
        const Gemt g = gammel->second;
        m_gemt.erase(gammel);
        if (!gemIndeks(&error)) {
            m_gemt.emplace(job.noegle, g);
            meldFejl(error);
            return;
        }
        QFile::remove(joinPath(m_mappe, g.post.kopi));
        return;
    }

    QByteArray bytes = job.meta.rich ? job.bytes : utf8MedCrLf(job.tekst);
    if (job.maskert) {
        // A stand-in and its separator are both three bytes in UTF-8.
        bytes.replace(QByteArrayView(QString(QChar(kLineStandIn)).toUtf8()), QByteArrayView("\xE2\x80\xA8"));
        bytes.replace(QByteArrayView(QString(QChar(kParagraphStandIn)).toUtf8()), QByteArrayView("\xE2\x80\xA9"));
    }
    // The UTF-16 text is released as soon as its bytes exist, so a large document is not held
    // twice for the rest of the write.
    job.tekst.clear();
    const size_t hash = qHash(bytes);
    // The write is skipped only when the bytes (hash and size), original and caption all match the
    // last copy. A change in time or stamp alone does not cause a rewrite.
    if (gammel != m_gemt.end() && gammel->second.hash == hash && gammel->second.post.kopiStoerrelse == bytes.size()
        && gammel->second.post.original == job.meta.original && gammel->second.post.caption == job.meta.caption)
        return;

    TGendanPost p = job.meta;
    // Each write gets a new name from m_loebenr, e.g. key 4, seventh write, ".html" gives
    // "kopi4-7.html". The old copy therefore stays intact until the index names the new one.
    p.kopi = QStringLiteral("kopi%1-%2%3").arg(job.noegle).arg(++m_loebenr).arg(kopiEndelse(p.docExt));
    p.kopiStoerrelse = bytes.size();
    // -1 marks a document that has no file, or whose file does not exist at copy time.
    p.originalTid = -1;
    p.originalStoerrelse = -1;
    if (!p.original.isEmpty()) {
        const QFileInfo oi(p.original);
        if (oi.exists()) {
            p.originalTid = oi.lastModified().toMSecsSinceEpoch();
            p.originalStoerrelse = oi.size();
        }
    }
    const QString sti = joinPath(m_mappe, p.kopi);
    // The copy goes to disk before the index. If that fails, m_gemt and the index are untouched.
    if (!GendanIndeks::skrivPrivat(sti, bytes, &error)) {
        meldFejl(error);
        return;
    }
    std::optional<Gemt> foer;
    if (gammel != m_gemt.end())
        foer = gammel->second;
    m_gemt[job.noegle] = Gemt{p, hash};
    // If the index cannot be replaced, the map goes back to its earlier entry and the new, unnamed
    // copy is deleted.
    if (!gemIndeks(&error)) {
        if (foer)
            m_gemt[job.noegle] = *foer;
        else
            m_gemt.erase(job.noegle);
        QFile::remove(sti);
        meldFejl(error);
        return;
    }
    if (foer)
        QFile::remove(joinPath(m_mappe, foer->post.kopi));
    {
        QMutexLocker lock(&m_mutex);
        // Only copies that reached both the disk and the index are counted.
        ++m_antal;
    }
    emit skrevet(job.noegle);
}

} // namespace taglund
