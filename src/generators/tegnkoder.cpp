/*
 * Data and helpers behind the character code box: the table of set buttons, the list font, the set
 * folder, reading a set file, and splitting it into shown lines and code lines. They also turn an
 * entry into the text to write. The settings functions read and write two numbers, and skrivTegn
 * hands the text to Tinfotag.
 */
#include "generators/tegnkoder.h"
#include "core/text/textfile.h"
#include "html/infotag.h"

#include <QFileInfo>
#include <QFontDatabase>

namespace taglund {

const QList<TTegnSaetKnap> &tegnSaetKnapper()
{
    // Built once, on the first call; the reference stays valid for the program's whole run.
    static const QList<TTegnSaetKnap> l{
        {QStringLiteral("B"), QStringLiteral("Blandede tegn"), QStringLiteral("blandet.txt")},
        {QStringLiteral("1"), QStringLiteral("Tal i cirkler"), QStringLiteral("tal.txt")},
        {QStringLiteral("A"), QStringLiteral("Bogstaver i cirkler"), QStringLiteral("bogstaver.txt")},
        {QStringLiteral("ß"), QStringLiteral("Det græske alfabet"), QStringLiteral("det græske alfabet.txt")},
        {QStringLiteral("IV"), QStringLiteral("Romertal"), QStringLiteral("romertal.txt")},
        {QStringLiteral("½"), QStringLiteral("Brøker og super/sub-script"), QStringLiteral("brøker og script.txt")},
        {QStringLiteral("±"), QStringLiteral("Matematiske tegn"), QStringLiteral("matematik.txt")},
        {QStringLiteral("S"), QStringLiteral("Skak og kort"), QStringLiteral("skak og kort.txt")},
    };
    return l;
}

QFont tegnListeSkrift()
{
    const QString tahoma = QStringLiteral("Tahoma");
    QFont f(QFontDatabase::hasFamily(tahoma) ? tahoma : QStringLiteral("Symbola"));
    f.setPixelSize(16);
    return f;
}

QString tegnSaetMappe(const QString &programDir)
{
    QString dir = programDir;
    // A slash is added only when missing. "prog" becomes "prog/Dir/Unicode/"; an empty folder
    // gives the relative "Dir/Unicode/".
    if (!dir.isEmpty() && !dir.endsWith(u'/'))
        dir += u'/';
    return dir + QStringLiteral("Dir/Unicode/");
}

bool laesTegnSaet(const QString &path, QStringList &linjer)
{
    if (!QFileInfo(path).isFile())
        return false;
    // Reading into a local list means a failed read leaves the caller's list untouched.
    QStringList read;
    if (!TextFile::readLines(path, read))
        return false;
    linjer = read;
    return true;
}

QStringList tegnVisning(const QStringList &linjer)
{
    QStringList out;
    for (qsizetype i = 0; i < linjer.size(); i += 2)
        out.append(linjer.at(i));
    return out;
}

QString tegnNumeriske(const QString &text)
{
    QString out;
    // toUcs4 turns a surrogate pair into one code point, so a character outside the BMP gives one
    // reference, not two; "é" becomes "&#233;".
    for (const char32_t c : text.toUcs4())
        out += QStringLiteral("&#%1;").arg(quint32(c));
    return out;
}

QString tegnKode(const QStringList &linjer, int k)
{
    // The product is formed in qsizetype so a large k cannot overflow int. An entry exists when 2k
    // < size: with 5 lines, k = 2 passes (4 < 5) and k = 3 gives null (6 ≥ 5).
    if (k < 0 || qsizetype(k) * 2 >= linjer.size())
        return {};
    const qsizetype kodeLinje = qsizetype(k) * 2 + 1;
    if (kodeLinje < linjer.size())
        return linjer.at(kodeLinje);
    const QString kode = tegnNumeriske(linjer.at(kodeLinje - 1));
    // An empty shown line gives a null result from tegnNumeriske. Returning an empty non-null
    // string keeps "entry without code" apart from "no entry".
    return kode.isNull() ? QStringLiteral("") : kode;
}

QString tegnTekst(const QStringList &linjer, int k, bool fontdefinition, bool mellemrum)
{
    const QString kode = tegnKode(linjer, k);
    // A null code is passed on as null, which is how opbyg knows to leave the field alone.
    if (kode.isNull())
        return {};
    QString out;
    if (fontdefinition)
        out += QStringLiteral("<span style=\"font-family: Arial; font-size: 18pt\">");
    out += kode;
    if (mellemrum)
        out += QStringLiteral("&nbsp;");
    if (fontdefinition)
        out += QStringLiteral("</span>");
    return out;
}

TTegnIndstillinger laesTegnIndstillinger(const QString &path)
{
    TTegnIndstillinger s;
    SettingsReader r = SettingsReader::fromFile(path);
    int v = 0;
    // Top is read first, then left, the order gemTegnIndstillinger writes them.
    if (r.number(v))
        s.top = v;
    if (r.number(v))
        s.left = v;
    return s;
}

bool gemTegnIndstillinger(const QString &path, const TTegnIndstillinger &s, QString *error)
{
    return SettingsWriter().number(s.top).number(s.left).save(path, error);
}

void skrivTegn(Tinfotag &writer, const QString &tekst, bool nyLinje)
{
    if (nyLinje)
        writer.InsertLine(tekst, true, true, true);
    else
        writer.UdskrivKode(tekst, QString());
}

} // namespace taglund
