/*
 * Keeps the fingerprints the user accepted per server and checks a connection's certificate or SSH
 * host key against them. hent and gem read and rewrite the file as lines of "server fingerprint".
 * tjekTls and tjekSsh attach libcurl callbacks that get the caller's TFtpIdentitet; these record
 * in set the fingerprint the server showed and set afvist when it is refused. kendt must be filled
 * before tjekTls is called, because tjekTls reads it to choose the host check.
 */
#include "ftp/ftptillid.h"

#include "core/text/paths.h"
#include "core/text/textfile.h"
#include "ftp/ftpforbindelse.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStringList>
#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace taglund {

namespace FtpTillid {

QString fileName(const QString &optdir)
{
    return joinPath(optdir, QStringLiteral("ftpnoegler.txt"));
}

namespace {

QStringList readAll(const QString &optdir)
{
    QStringList lines;
    // A missing file, or one that fails to read, gives an empty list; the read error is not passed
    // on.
    if (QFileInfo(fileName(optdir)).isFile())
        TextFile::readLines(fileName(optdir), lines);
    return lines;
}

} // namespace

QString hent(const QString &optdir, const QString &server)
{
    for (const QString &line : readAll(optdir)) {
        const qsizetype space = line.indexOf(u' ');
        // The server is the text before the first space, so a line with no space or a leading
        // space never matches.
        if (space > 0 && line.left(space) == server)
            return line.mid(space + 1).trimmed();
    }
    return QString();
}

bool gem(const QString &optdir, const QString &server, const QString &aftryk, QString *error)
{
    QStringList lines;
    for (const QString &line : readAll(optdir))
        if (!line.startsWith(server + u' ') && !line.trimmed().isEmpty())
            lines << line;
    lines << server + u' ' + aftryk;
    return writePrivateLines(fileName(optdir), lines, error);
}

} // namespace FtpTillid

namespace {

QString tlsAftryk(X509 *cert)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (!cert || !X509_digest(cert, EVP_sha256(), md, &n))
        return QString();
    // The bytes of the SHA-256 digest of the certificate become upper-case hex with colons, e.g.
    // bytes 0xab 0x01 give "AB:01".
    const QByteArray hex = QByteArray(reinterpret_cast<const char *>(md), int(n)).toHex(':').toUpper();
    return QStringLiteral("SHA256:") + QString::fromLatin1(hex);
}

// The whole chain is checked here, so the certificate the user accepted
// can stand in for a chain the store does not vouch for.
int verifyChain(X509_STORE_CTX *ctx, void *arg)
{
    auto *id = static_cast<TFtpIdentitet *>(arg);
    // The store's own chain check runs first; its result counts only when no fingerprint was
    // accepted.
    const int ok = X509_verify_cert(ctx);
    // Recorded before any decision, so the caller can show the user the certificate that was
    // refused.
    id->set = tlsAftryk(X509_STORE_CTX_get0_cert(ctx));
    if (!id->kendt.isEmpty()) {
        if (!id->set.isEmpty() && id->set == id->kendt) {
            // A matching accepted fingerprint passes even when the chain check failed, so the
            // error left by X509_verify_cert is cleared.
            X509_STORE_CTX_set_error(ctx, X509_V_OK);
            return 1;
        }
        id->afvist = true;
        X509_STORE_CTX_set_error(ctx, X509_V_ERR_CERT_REJECTED);
        return 0;
    }
    if (ok > 0)
        return 1;
    id->afvist = true;
    return 0;
}

CURLcode onSslContext(CURL *, void *sslctx, void *arg)
{
    // Replaces OpenSSL's own chain verification for this context, so verifyChain alone decides.
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX *>(sslctx), verifyChain, arg);
    return CURLE_OK;
}

int onHostKey(void *arg, int, const char *key, size_t len)
{
    auto *id = static_cast<TFtpIdentitet *>(arg);
    id->set = sshAftryk(QByteArray(key, qsizetype(len)));
    // With no accepted key every host key is refused, but set still carries it, so the user can be
    // asked to accept it.
    if (!id->kendt.isEmpty() && id->set == id->kendt)
        return CURLKHMATCH_OK;
    id->afvist = true;
    return CURLKHMATCH_MISMATCH;
}

} // namespace

QString sshAftryk(const QByteArray &rawKey)
{
    const QByteArray sum = QCryptographicHash::hash(rawKey, QCryptographicHash::Sha256);
    return QStringLiteral("SHA256:") + QString::fromLatin1(sum.toBase64(QByteArray::OmitTrailingEquals));
}

void tjekTls(CURL *easy, TFtpIdentitet *id)
{
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // An accepted certificate is this server's whatever name it carries;
    // otherwise the name must match as the store's chain must.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, id->kendt.isEmpty() ? 2L : 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, onSslContext);
    // The callback gets id as a raw pointer, so id must outlive the transfer.
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, id);
}

void tjekSsh(CURL *easy, TFtpIdentitet *id)
{
    curl_easy_setopt(easy, CURLOPT_SSH_HOSTKEYFUNCTION, onHostKey);
    curl_easy_setopt(easy, CURLOPT_SSH_HOSTKEYDATA, id);
}

} // namespace taglund
