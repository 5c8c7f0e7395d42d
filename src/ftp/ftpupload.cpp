#include "ftp/ftpupload.h"

#include <QMetaObject>

namespace taglund {

TFtpUpload::TFtpUpload(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<TFtpResultat>("TFtpResultat");
}

TFtpUpload::~TFtpUpload()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

bool TFtpUpload::start(const TFtpForbindelse &c, const QString &localFile, const QString &kendtAftryk)
{
    return !localFile.isEmpty() && run(c, localFile, kendtAftryk);
}

bool TFtpUpload::startTest(const TFtpForbindelse &c, const QString &kendtAftryk)
{
    return run(c, QString(), kendtAftryk);
}

bool TFtpUpload::run(const TFtpForbindelse &c, const QString &localFile, const QString &kendtAftryk)
{
    if (m_busy)
        return false;
    if (m_worker.joinable())
        m_worker.join();
    m_busy = true;
    m_cancel = false;
    m_file = localFile;
    emit started(localFile);
    m_worker = std::thread([this, c, localFile, kendtAftryk] {
        const auto say = [this](const QString &line) {
            QMetaObject::invokeMethod(this, [this, line] { emit status(line); }, Qt::QueuedConnection);
        };
        const TFtpResultat r = localFile.isEmpty() ? ftpTest(c, say, &m_cancel, kendtAftryk)
                                                   : ftpUpload(c, localFile, say, &m_cancel, kendtAftryk);
        QMetaObject::invokeMethod(this, [this, r] { ended(r); }, Qt::QueuedConnection);
    });
    return true;
}

void TFtpUpload::cancel()
{
    if (m_busy)
        m_cancel = true;
}

void TFtpUpload::ended(const TFtpResultat &result)
{
    if (m_worker.joinable())
        m_worker.join();
    m_busy = false;
    const QString file = m_file;
    emit finished(result, file);
}

} // namespace taglund
