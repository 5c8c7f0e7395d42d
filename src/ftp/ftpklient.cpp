/*
 * Uploads a local file or lists a remote folder with libcurl's easy interface, over FTP, FTP with
 * explicit TLS, or SFTP. ftpUpload and ftpTest both go through connectOnce, which initialises
 * libcurl once per process, makes a Transfer that the debug, progress and listing callbacks share,
 * and calls run for a single connection. run opens the local file, builds the address, sets the
 * options and performs; an upload is stored under a temporary dot-name and renamed afterwards by
 * post-transfer commands. A failure's CURLcode becomes a TFtpFejl and a Danish message, with the
 * server's refusal or the host fingerprint added. Status lines reach the caller as they happen and
 * end with ftpAfsluttet.
 */
#include "ftp/ftpklient.h"

#include "core/text/paths.h"
#include "ftp/ftptillid.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace taglund {

namespace {

// Only these extensions may go in ASCII type; overfoerselstype still sends such a file as binary
// when it holds a NUL byte.
const QStringList &textExtensions()
{
    static const QStringList list = {
        QStringLiteral(".txt"),  QStringLiteral(".htm"), QStringLiteral(".html"), QStringLiteral(".xhtml"),
        QStringLiteral(".shtml"), QStringLiteral(".asp"), QStringLiteral(".aspx"), QStringLiteral(".asa"),
        QStringLiteral(".inc"),  QStringLiteral(".php"), QStringLiteral(".css"),  QStringLiteral(".js"),
        QStringLiteral(".mjs"),  QStringLiteral(".json"), QStringLiteral(".vbs"), QStringLiteral(".wsf"),
        QStringLiteral(".bat"),  QStringLiteral(".cmd"), QStringLiteral(".ps1"),  QStringLiteral(".xml"),
        QStringLiteral(".xsl"),  QStringLiteral(".svg"), QStringLiteral(".csv"),  QStringLiteral(".ini"),
        QStringLiteral(".md"),   QStringLiteral(".rtf"), QStringLiteral(".hta"),  QStringLiteral(".htaccess"),
    };
    return list;
}

using Clock = std::chrono::steady_clock;

// Shared by every callback of one connection through its user pointer; it lives in connectOnce for
// the length of that call. cancel may be null.
struct Transfer {
    const std::function<void(const QString &)> *status = nullptr;
    const std::atomic_bool *cancel = nullptr;
    QString lastReply;
    // The last tenth of the upload reported, so progress gives about eleven lines at most, however
    // often libcurl calls back.
    int lastTenth = -1;
    // The last moment a byte went either way, on any of the connections.
    Clock::time_point lastMove = Clock::now();
    // -1 so the first progress call always counts as movement.
    curl_off_t lastUp = -1;
    curl_off_t lastDown = -1;
    bool stalled = false;
    bool opretMapper = false;  // missing server folders are made on the way down
    QByteArray listing;

    void say(const QString &line) const
    {
        if (*status)
            (*status)(line);
    }
};

// Server replies are usually ASCII; anything else is taken as UTF-8 when it
// is, else as Latin-1, so no reply is lost to a decoding error.
QString decodeReply(const char *data, size_t size)
{
    // Example: the byte 0xE6 alone is not valid UTF-8, so the reply is read as Latin-1 instead.
    const QByteArray bytes(data, qsizetype(size));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

int onDebug(CURL *, curl_infotype type, char *data, size_t size, void *userp)
{
    auto *t = static_cast<Transfer *>(userp);
    // Checked before the type filter, so data bytes and TLS traffic also count as movement, not
    // only the text lines shown.
    if (size > 0)
        t->lastMove = Clock::now();
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
    const QStringList lines = decodeReply(data, size).split(breaks, Qt::SkipEmptyParts);
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // The password is masked before the line reaches the status callback.
        if (type == CURLINFO_HEADER_OUT && line.startsWith(QStringLiteral("PASS"), Qt::CaseInsensitive))
            line = QStringLiteral("PASS ****");
        // Only server lines are kept; run uses the last one to quote a 4xx or 5xx refusal.
        if (type == CURLINFO_HEADER_IN)
            t->lastReply = line;
        t->say(line);
    }
    return 0;
}

int onProgress(void *userp, curl_off_t, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto *t = static_cast<Transfer *>(userp);
    // Returning 1 makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which run reports
    // as Afbrudt, or as Stille when stalled is set.
    if (t->cancel && t->cancel->load())
        return 1;
    const Clock::time_point now = Clock::now();
    if (ulnow != t->lastUp || dlnow != t->lastDown) {
        t->lastUp = ulnow;
        t->lastDown = dlnow;
        t->lastMove = now;
    } else if (now - t->lastMove >= std::chrono::seconds(ftpStilleSekunder())) {
        t->stalled = true;
        return 1;
    }
    if (ultotal > 0 && ulnow > 0) {
        // Example: 2500 of 10000 bytes gives tenth 2; later calls in the same tenth say nothing.
        const int tenth = int(ulnow * 10 / ultotal);
        if (tenth != t->lastTenth) {
            t->lastTenth = tenth;
            t->say(QStringLiteral("Sendt %1 af %2 bytes").arg(qint64(ulnow)).arg(qint64(ultotal)));
        }
    }
    return 0;
}

size_t onListing(char *data, size_t size, size_t items, void *userp)
{
    static_cast<Transfer *>(userp)->listing.append(data, qsizetype(size * items));
    // Returning the full count tells libcurl every byte was taken; anything less would end the
    // transfer with an error.
    return size * items;
}

TFtpFejl fejlFor(CURLcode code, TFtpProtokol protokol)
{
    const bool sftp = protokol == TFtpProtokol::Sftp;
    switch (code) {
    case CURLE_OK:
        return TFtpFejl::Ingen;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return TFtpFejl::Indstillinger;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_SSH:
        return TFtpFejl::Forbindelse;
    case CURLE_LOGIN_DENIED:
        return TFtpFejl::Login;
    case CURLE_REMOTE_FILE_NOT_FOUND:
        // Over SFTP a missing file here means the folder on the path is missing.
        return sftp ? TFtpFejl::Mappe : TFtpFejl::Andet;
    case CURLE_REMOTE_ACCESS_DENIED:
        // Over FTP the refusal comes at the change of folder; over SFTP
        // there is none, and it comes when the file is opened for writing.
        return sftp ? TFtpFejl::Gem : TFtpFejl::Mappe;
    case CURLE_QUOTE_ERROR:
        return TFtpFejl::Omdoeb;
    case CURLE_UPLOAD_FAILED:
    case CURLE_PARTIAL_FILE:
    case CURLE_REMOTE_DISK_FULL:
        return TFtpFejl::Gem;
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
        return TFtpFejl::Dataforbindelse;
    case CURLE_OPERATION_TIMEDOUT:
        return TFtpFejl::Tid;
    case CURLE_ABORTED_BY_CALLBACK:
        return TFtpFejl::Afbrudt;
    case CURLE_READ_ERROR:
        return TFtpFejl::Fil;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
        return TFtpFejl::Tls;
    case CURLE_PEER_FAILED_VERIFICATION:
        // Handed on as Ukendt so run can show the fingerprint the server presented.
        return TFtpFejl::Ukendt;
    default:
        return TFtpFejl::Andet;
    }
}

// The folder as the address's path. FTP: each part percent-encoded, and a
// leading "/" kept as "%2F" so the client changes to it as one absolute
// folder instead of walking down from the login folder. SFTP: the path from
// the root, or from the login folder ("~") when it does not begin with "/".
QByteArray urlPath(const TFtpForbindelse &c, const QString &file)
{
    // Examples with file "a b.txt": FTP folder "/www/sub" gives "/%2Fwww/sub/a%20b.txt", FTP
    // folder "/" gives "/%2F/a%20b.txt", SFTP folder "www" gives "/~/www/a%20b.txt". For a listing
    // the file is empty, so the path ends in "/" and names a folder.
    const bool sftp = c.protokol == TFtpProtokol::Sftp;
    const bool absolute = c.mappe.startsWith(u'/');
    QByteArrayList parts;
    if (sftp && !absolute)
        parts << QByteArrayLiteral("~");
    for (const QString &part : c.mappe.split(u'/', Qt::SkipEmptyParts))
        parts << QUrl::toPercentEncoding(part);
    if (!sftp && absolute) {
        if (parts.isEmpty())
            parts << QByteArrayLiteral("%2F");
        else
            parts.first().prepend("%2F");
    }
    parts << QUrl::toPercentEncoding(file);
    return '/' + parts.join('/');
}

// An SFTP path for a quote command: in double quotes, from the root or, for
// a folder without a leading "/", from the login folder.
QByteArray sftpQuoted(const TFtpForbindelse &c, const QString &file)
{
    // Example: folder "/web", file ".a.upload" gives "/web/.a.upload" in double quotes;
    // backslashes are doubled before quotes are escaped, so the escapes added for quotes are not
    // escaped again.
    QStringList parts = c.mappe.split(u'/', Qt::SkipEmptyParts);
    parts << file;
    QString path = parts.join(u'/');
    if (c.mappe.startsWith(u'/'))
        path.prepend(u'/');
    path.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return '"' + path.toUtf8() + '"';
}

QByteArray urlHost(const QString &host)
{
    const QString h = host.trimmed();
    // A host with a colon is taken as an IPv6 literal and bracketed, so "::1" becomes "[::1]"; one
    // already bracketed is left alone.
    if (h.contains(u':') && !h.startsWith(u'['))
        return '[' + h.toUtf8() + ']';
    return h.toUtf8();
}

// A text file as the client must be given it in ASCII type: line ends as
// single LF, which it sends as CR LF (it would turn a CR LF into CR CR LF).
struct TextSource {
    QByteArray data;
    qsizetype pos = 0;
};

QByteArray withLfEnds(QByteArray bytes)
{
    // CR LF must go first: replacing lone CR first would turn "a\r\nb" into "a\n\nb".
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    return bytes;
}

size_t readText(char *buffer, size_t size, size_t items, void *userp)
{
    auto *src = static_cast<TextSource *>(userp);
    // Copies what is left, up to libcurl's buffer size; 0 at the end tells libcurl the file is
    // done.
    const size_t n = std::min(size * items, size_t(src->data.size() - src->pos));
    std::memcpy(buffer, src->data.constData() + src->pos, n);
    src->pos += qsizetype(n);
    return n;
}

// Owns everything libcurl points to during the perform: the text buffer and the command list must
// live as long as the easy handle does.
struct CurlHandle {
    CURL *easy = curl_easy_init();
    CURLU *url = curl_url();
    std::FILE *file = nullptr;
    TextSource text;
    curl_slist *after = nullptr;
    ~CurlHandle()
    {
        // Closes the connection (QUIT) while the status hooks still live.
        if (easy)
            curl_easy_cleanup(easy);
        if (url)
            curl_url_cleanup(url);
        if (file)
            std::fclose(file);
        if (after)
            curl_slist_free_all(after);
    }
};

TFtpResultat failure(TFtpFejl fejl, const QString &detail)
{
    TFtpResultat r;
    r.fejl = fejl;
    // The message is the error's text plus a full stop, with any detail after a "\r".
    r.besked = ftpFejltekst(fejl) + u'.';
    if (!detail.isEmpty())
        r.besked += u'\r' + detail;
    return r;
}

// The file to store, opened before anything goes to the server.
bool openSource(CurlHandle &h, const TFtpForbindelse &c, const QString &localFile, bool &ascii, curl_off_t &size,
                TFtpResultat &fail)
{
    const QFileInfo info(localFile);
    if (!info.isFile()) {
        fail = failure(TFtpFejl::Fil, QStringLiteral("Filen findes ikke: ") + localFile);
        return false;
    }
    // SFTP always goes as binary; for FTP the extension and content decide.
    ascii = c.protokol != TFtpProtokol::Sftp && overfoerselstype(localFile) == TFtpType::Ascii;
    size = info.size();
    if (ascii) {
        QFile f(localFile);
        if (!f.open(QIODevice::ReadOnly)) {
            fail = failure(TFtpFejl::Fil, localFile + u'\r' + f.errorString());
            return false;
        }
        h.text.data = withLfEnds(f.readAll());
        // The size announced is that of the converted text, so it matches the bytes readText hands
        // out, not the file on disk.
        size = h.text.data.size();
        curl_easy_setopt(h.easy, CURLOPT_READFUNCTION, readText);
        curl_easy_setopt(h.easy, CURLOPT_READDATA, &h.text);
    } else {
        // Opened in binary mode under the local 8-bit file name; libcurl reads the FILE itself
        // when no read function is set.
        h.file = std::fopen(QFile::encodeName(localFile).constData(), "rb");
        if (!h.file) {
            fail = failure(TFtpFejl::Fil, localFile);
            return false;
        }
        curl_easy_setopt(h.easy, CURLOPT_READDATA, h.file);
    }
    curl_easy_setopt(h.easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h.easy, CURLOPT_INFILESIZE_LARGE, size);
    return true;
}

// After the store: the temporary file takes the file's own name. SFTP
// servers of protocol version 3 will not rename onto an existing file, so
// the old one goes first (a refusal there is left to the rename to tell).
curl_slist *renameCommands(const TFtpForbindelse &c, const QString &name)
{
    const QString temp = ftpMidlertidigtNavn(name);
    curl_slist *list = nullptr;
    if (c.protokol == TFtpProtokol::Sftp) {
        // The leading "*" makes libcurl ignore a failure of that command, so a missing old file
        // does not stop the rename.
        list = curl_slist_append(list, QByteArray("*rm " + sftpQuoted(c, name)).constData());
        list = curl_slist_append(list, QByteArray("rename " + sftpQuoted(c, temp) + ' ' + sftpQuoted(c, name)).constData());
    } else {
        // Bare names: the session is in the target folder after the store, so the rename happens
        // there.
        list = curl_slist_append(list, QByteArray("RNFR " + temp.toUtf8()).constData());
        list = curl_slist_append(list, QByteArray("RNTO " + name.toUtf8()).constData());
    }
    return list;
}

// One connection: a store when `localFile` is given, else a listing of the folder.
TFtpResultat run(const TFtpForbindelse &c, const QString &localFile, Transfer &t, TFtpIdentitet &id)
{
    // An incomplete connection fails before anything is started or sent.
    if (!c.komplet())
        return failure(TFtpFejl::Indstillinger, QString());
    CurlHandle h;
    if (!h.easy || !h.url)
        return failure(TFtpFejl::Andet, QStringLiteral("FTP-klienten kunne ikke startes."));
    CURL *e = h.easy;
    // An empty localFile means a listing; ftpUpload refuses that case before it gets here.
    const bool store = !localFile.isEmpty();
    const bool sftp = c.protokol == TFtpProtokol::Sftp;
    const QString name = QFileInfo(localFile).fileName();
    bool ascii = false;
    curl_off_t size = 0;
    if (store) {
        TFtpResultat fail;
        if (!openSource(h, c, localFile, ascii, size, fail))
            return fail;
    }

    // An upload goes to the temporary name, so a failed transfer leaves the server's file
    // unchanged.
    const QByteArray path = store ? urlPath(c, ftpMidlertidigtNavn(name)) : urlPath(c, QString());
    if (curl_url_set(h.url, CURLUPART_SCHEME, sftp ? "sftp" : "ftp", 0) != CURLUE_OK
        || curl_url_set(h.url, CURLUPART_HOST, urlHost(c.host).constData(), 0) != CURLUE_OK
        || curl_url_set(h.url, CURLUPART_PORT, QByteArray::number(c.portNummer()).constData(), 0) != CURLUE_OK
        || curl_url_set(h.url, CURLUPART_PATH, path.constData(), 0) != CURLUE_OK)
        return failure(TFtpFejl::Indstillinger, QStringLiteral("Host: ") + c.host);

    // libcurl writes its own error text here during the perform; it is read only after perform
    // returns.
    char errors[CURL_ERROR_SIZE] = {};
    const QByteArray user = c.brugernavn.toUtf8();
    const QByteArray password = c.password.toUtf8();
    const QByteArray keyFile = QFile::encodeName(c.noeglefil);
    curl_easy_setopt(e, CURLOPT_CURLU, h.url);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, sftp ? "sftp" : "ftp");
    curl_easy_setopt(e, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(e, CURLOPT_PASSWORD, password.constData());
    if (sftp) {
        // With a key file, public-key login is allowed as well and the password doubles as the
        // key's passphrase.
        long auth = CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD;
        if (!c.noeglefil.isEmpty()) {
            auth |= CURLSSH_AUTH_PUBLICKEY;
            curl_easy_setopt(e, CURLOPT_SSH_PRIVATE_KEYFILE, keyFile.constData());
            // The public half is worked out from the private key.
            curl_easy_setopt(e, CURLOPT_SSH_PUBLIC_KEYFILE, "");
            curl_easy_setopt(e, CURLOPT_KEYPASSWD, password.constData());
        }
        curl_easy_setopt(e, CURLOPT_SSH_AUTH_TYPES, auth);
        // id receives what the host check records; after the perform run reads its afvist and set
        // fields.
        tjekSsh(e, &id);
    } else {
        if (c.protokol == TFtpProtokol::Ftps) {
            // TLS is required on both control and data connections, and a server that will not
            // switch makes the transfer fail with a TLS error.
            curl_easy_setopt(e, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            curl_easy_setopt(e, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
            tjekTls(e, &id);
        }
        if (!c.passiv)
            curl_easy_setopt(e, CURLOPT_FTPPORT, "-");
        // One CWD to the whole folder, except where missing folders are
        // made: that goes down folder by folder, making each as needed.
        curl_easy_setopt(e, CURLOPT_FTP_FILEMETHOD,
                         long(t.opretMapper ? CURLFTPMETHOD_MULTICWD : CURLFTPMETHOD_SINGLECWD));
        curl_easy_setopt(e, CURLOPT_TRANSFERTEXT, ascii ? 1L : 0L);
        // In active mode, how long to wait for the server to connect back.
        curl_easy_setopt(e, CURLOPT_ACCEPTTIMEOUT_MS, 60000L);
    }
    if (store && t.opretMapper)
        curl_easy_setopt(e, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    if (store) {
        h.after = renameCommands(c, name);
        curl_easy_setopt(e, CURLOPT_POSTQUOTE, h.after);
    } else {
        // Names only, and the write callback gathers them in t.listing for connectOnce to split.
        curl_easy_setopt(e, CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onListing);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    }
    // 0 leaves the connect timeout at libcurl's built-in default; a silent server afterwards gives
    // up after 60 seconds as Tid.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 0L);
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    // No signals are used for timeouts, which matters when this runs off the main thread.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Each call gets its own connection, closed when the handle is cleaned up.
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errors);
    // Without verbose mode libcurl never calls onDebug, and the status lines and lastReply would
    // stay empty.
    curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(e, CURLOPT_DEBUGDATA, &t);
    // Enables onProgress, which is what makes cancel and stall detection work.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);

    static const char *const names[] = {"FTP", "FTPS", "SFTP"};
    // Example: "Forbinder til host port 21 (FTP, binær, passiv)"; SFTP gets no mode suffix.
    t.say(QStringLiteral("Forbinder til %1 port %2 (%3, %4%5)")
              .arg(c.host.trimmed())
              .arg(c.portNummer())
              .arg(QLatin1String(names[int(c.protokol)]),
                   !store ? QStringLiteral("test") : ascii ? QStringLiteral("tekst") : QStringLiteral("binær"),
                   sftp ? QString() : c.passiv ? QStringLiteral(", passiv") : QStringLiteral(", aktiv")));
    // Reset just before perform so the time spent setting up does not count toward a stall.
    t.lastMove = Clock::now();
    const CURLcode code = curl_easy_perform(e);
    // A default result, which connectOnce treats as success; it also fills in the server name.
    if (code == CURLE_OK)
        return {};
    QString detail = QString::fromUtf8(errors).trimmed();
    if (detail.isEmpty())
        detail = QString::fromUtf8(curl_easy_strerror(code));
    TFtpFejl fejl = fejlFor(code, c.protokol);
    if (fejl == TFtpFejl::Afbrudt && t.stalled)
        fejl = TFtpFejl::Stille;
    // A refused host check, or a failed verification with a fingerprint seen, is reported as
    // Ukendt with the fingerprint; whether one was already known picks "unknown" or "does not
    // match".
    if (id.afvist || (fejl == TFtpFejl::Ukendt && !id.set.isEmpty())) {
        fejl = TFtpFejl::Ukendt;
        detail = (id.kendt.isEmpty() ? QStringLiteral("Serveren er ukendt. Den viste fingeraftrykket:\r")
                                     : QStringLiteral("Serveren viser ikke det fingeraftryk, der blev godkendt. "
                                                      "Den viste:\r"))
                 + id.set;
    } else if (fejl == TFtpFejl::Omdoeb) {
        // The old file is untouched and the new one stays under its temporary name.
        detail = QStringLiteral("Den gamle %1 på serveren er uændret; den nye ligger der som %2.")
                     .arg(name, ftpMidlertidigtNavn(name))
                 + u'\r' + detail;
    }
    // The server's own words, when its last reply was a refusal.
    if (fejl != TFtpFejl::Afbrudt && fejl != TFtpFejl::Stille && !sftp
        && (t.lastReply.startsWith(u'4') || t.lastReply.startsWith(u'5')))
        detail += QStringLiteral("\rServeren svarede: ") + t.lastReply;
    TFtpResultat r = failure(fejl, detail);
    if (fejl == TFtpFejl::Ukendt)
        r.aftryk = id.set;
    return r;
}

TFtpResultat connectOnce(const TFtpForbindelse &c, const QString &localFile,
                         const std::function<void(const QString &)> &status, const std::atomic_bool *cancel,
                         const QString &kendtAftryk, bool opretMapper = false)
{
    static std::once_flag once;
    // Thread-safe, so the global init runs once even when uploads start from several threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Transfer t;
    t.status = &status;
    t.cancel = cancel;
    t.opretMapper = opretMapper;
    TFtpIdentitet id;
    id.kendt = kendtAftryk;
    TFtpResultat r = run(c, localFile, t, id);
    r.server = c.serverNavn();
    if (r.ok() && localFile.isEmpty()) {
        static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
        for (const QString &n : decodeReply(t.listing.constData(), size_t(t.listing.size())).split(breaks, Qt::SkipEmptyParts))
            if (n != u'.' && n != QStringLiteral(".."))
                r.fundet << n;
        t.say(QStringLiteral("Forbindelsen virker: %1 navne i mappen %2").arg(r.fundet.size()).arg(c.mappe));
    } else if (r.ok()) {
        t.say(ftpUploaded());
    } else {
        // Each "\r" becomes " - ", so a multi-line message fits one status line.
        t.say(QStringLiteral("Fejl: ") + QString(r.besked).replace(u'\r', QStringLiteral(" - ")));
    }
    t.say(ftpAfsluttet());
    return r;
}

} // namespace

TFtpType overfoerselstype(const QString &localFile)
{
    // The extension is compared in lower case. The first 64 KiB are checked for a NUL byte; a file
    // that cannot be opened counts as Ascii here and openSource then reports the failure.
    const QString ext = extensionOf(localFile).toLower();
    if (!textExtensions().contains(ext))
        return TFtpType::Binaer;
    QFile f(localFile);
    if (f.open(QIODevice::ReadOnly) && f.read(65536).contains('\0'))
        return TFtpType::Binaer;
    return TFtpType::Ascii;
}

QString ftpFejltekst(TFtpFejl fejl)
{
    switch (fejl) {
    case TFtpFejl::Ingen:
        return QString();
    case TFtpFejl::Indstillinger:
        return QStringLiteral("Host, port, brugernavn, password eller mappe kan ikke bruges");
    case TFtpFejl::Fil:
        return QStringLiteral("Filen kunne ikke læses");
    case TFtpFejl::Forbindelse:
        return QStringLiteral("Der kunne ikke skabes forbindelse til serveren");
    case TFtpFejl::Login:
        return QStringLiteral("Serveren afviste brugernavn eller password");
    case TFtpFejl::Mappe:
        return QStringLiteral("Serveren afviste skift til mappen");
    case TFtpFejl::Gem:
        return QStringLiteral("Serveren afviste at gemme filen");
    case TFtpFejl::Dataforbindelse:
        return QStringLiteral("Dataforbindelsen til serveren kunne ikke åbnes");
    case TFtpFejl::Tid:
        return QStringLiteral("Serveren svarede ikke i tide");
    case TFtpFejl::Afbrudt:
        return QStringLiteral("Overførslen blev afbrudt");
    case TFtpFejl::Stille:
        return QStringLiteral("Overførslen stod stille i %1 sekunder og blev opgivet").arg(ftpStilleSekunder());
    case TFtpFejl::Omdoeb:
        return QStringLiteral("Serveren ville ikke give den uploadede fil dens rigtige navn");
    case TFtpFejl::Ukendt:
        return QStringLiteral("Serverens identitet kunne ikke bekræftes");
    case TFtpFejl::Tls:
        return QStringLiteral("Serveren ville ikke skifte til en krypteret forbindelse (TLS)");
    case TFtpFejl::Andet:
        break;
    }
    // Andet and any value not listed above get this generic text.
    return QStringLiteral("Overførslen til serveren mislykkedes");
}

QString ftpMidlertidigtNavn(const QString &fileName)
{
    // Example: "index.html" gives ".index.html.upload".
    return u'.' + fileName + QStringLiteral(".upload");
}

TFtpResultat ftpUpload(const TFtpForbindelse &c, const QString &localFile,
                       const std::function<void(const QString &)> &status, const std::atomic_bool *cancel,
                       const QString &kendtAftryk, bool opretMapper)
{
    if (localFile.isEmpty())
        return failure(TFtpFejl::Fil, QStringLiteral("Der er ingen fil at uploade."));
    return connectOnce(c, localFile, status, cancel, kendtAftryk, opretMapper);
}

TFtpResultat ftpTest(const TFtpForbindelse &c, const std::function<void(const QString &)> &status,
                     const std::atomic_bool *cancel, const QString &kendtAftryk)
{
    // A listing of the folder, never making missing folders.
    return connectOnce(c, QString(), status, cancel, kendtAftryk);
}

} // namespace taglund
