/*
 * Analyses a VBScript document line by line against a values structure, and keeps registries that
 * map the names of objects and variables it meets to their types. registerAll drives a pass: it
 * turns the document into logical lines, joins continued statements, resets the registries and
 * hands each line in turn to analyseLine, reporting progress and pumping events so that the pass
 * can be cancelled. Lookups into the values structure go through an index, which is rebuilt when
 * the structure is replaced or its node count changes. The current section and member are kept as
 * node positions in that index (m_globalNode, m_valueNode). checkSignature reads a member's
 * "return|required|optional" payload, checks m_rec.ParamCount against it and fills m_rec with the
 * parameter and result types, and messages raised during a pass are shown once each.
 */
#include "script/winscript.h"

#include "core/text/doctext.h"
#include "script/scripttext.h"
#include "structures/struktur.h"

#include <QElapsedTimer>
#include <exception>

namespace taglund {

using namespace ScriptText;

namespace {

bool same(const QString &a, const QString &b)
{
    // Every registry and keyword match ignores case, as VBScript names do.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The document's logical lines: a line break in Text() is CR LF, while a
// soft break inside a paragraph is a lone LF and stays part of its line.
QStringList logicalLines(const TDocText &doc)
{
    // Splitting on CR LF before replacing lone LF keeps soft breaks inside their line, so
    // "a\nb\r\nc" gives "a b" and "c".
    QStringList lines = doc.Text().split(QStringLiteral("\r\n"));
    for (QString &l : lines)
        l.replace(u'\n', u' ');
    return lines;
}

} // namespace

TwinScript::TwinScript()
{
    // clearRegister, not clearLists, so a new analyser already knows the two seeded objects.
    clearRegister();
}

// --- Registry ---------------------------------------------------------------

void TwinScript::clearRegister()
{
    m_variabler.clear();
    m_objekter.clear();
    // The seeded rows use each name as its own type, so findInRec resolves them before any line is
    // registered; clearLists leaves the object registry empty, and the next pass seeds it again.
    m_objekter.push_back({QStringLiteral("wscript"), QStringLiteral("wscript")});
    m_objekter.push_back({QStringLiteral("scripting"), QStringLiteral("scripting")});
}

void TwinScript::clearLists()
{
    m_info.clear();
    m_objekter.clear();
    m_variabler.clear();
}

QString TwinScript::findInRec(const QString &S) const
{
    // Returns the first match, and an empty result means "not registered": registerObject never
    // stores an empty type.
    for (const TRegRow &r : m_objekter)
        if (same(r.name, S))
            return r.type;
    return QString();
}

QString TwinScript::findVariable(const QString &name) const
{
    // Returns the first matching row's type, and an empty result means unknown, because
    // registerVariable refuses an empty type.
    for (const TRegRow &r : m_variabler)
        if (same(r.name, name))
            return r.type;
    return QString();
}

namespace {

// "d.item(k) = 1" assigns to a member, not to a variable named so.
bool isPlainName(const QString &name)
{
    // For example, "d.item(k)" fails on its '.', and an empty name fails after the loop.
    for (QChar c : name)
        if (c == u'.' || c == u'(' || c == u')' || c == u'"' || c == u' ')
            return false;
    return !name.isEmpty();
}

} // namespace

void TwinScript::registerObject()
{
    // The first registration wins: a name already present keeps its type, and a line that gave no
    // object type registers nothing.
    if (!isPlainName(m_rec.Obj) || m_rec.Objekt.isEmpty() || !findInRec(m_rec.Obj).isEmpty())
        return;
    m_objekter.push_back({m_rec.Obj, m_rec.Objekt});
}

void TwinScript::registerVariable()
{
    if (!isPlainName(m_rec.Obj) || m_rec.VariabelValue.isEmpty())
        return;
    // A row with the same type, or a "function" row, is replaced, and the new row goes to the end.
    // A row with another type stays, so the name then has two rows, and findVariable still returns
    // the older type.
    for (int i = 0; i < m_variabler.size(); ++i) {
        const TRegRow &r = m_variabler.at(i);
        if (same(r.name, m_rec.Obj) && (r.type == m_rec.VariabelValue || r.type == QLatin1String("function"))) {
            m_variabler.remove(i);
            break;
        }
    }
    m_variabler.push_back({m_rec.Obj, m_rec.VariabelValue});
}

// --- Values structure -------------------------------------------------------

void TwinScript::setStrukturValues(const TStruktur *s)
{
    // Only the pointer is kept, so the structure has to stay alive while the analyser uses it.
    m_values = s;
    valuesReloaded();
}

void TwinScript::valuesReloaded()
{
    // The dirty flag forces a rebuild even when the new structure has the same node count as the
    // old one.
    m_indexDirty = true;
    m_globalNode = -1;
    m_valueNode = -1;
    rebuildIndexIfStale();
}

void TwinScript::rebuildIndexIfStale()
{
    // A structure changed behind our back must not leave the current nodes
    // pointing at other entries than they were found on.
    const int count = m_values ? m_values->Count() : 0;
    // The count check only catches growth or shrinking, and a null structure counts as zero nodes;
    // a same-size change is noticed only through valuesReloaded.
    if (!m_indexDirty && count == m_indexCount)
        return;
    m_index.build(m_values);
    m_indexCount = count;
    m_indexDirty = false;
    // Positions found in the old index mean nothing in the new one.
    m_globalNode = -1;
    m_valueNode = -1;
}

bool TwinScript::findSection(const QString &name)
{
    // Reset first, so a failed lookup leaves no old member position for findMember to search from.
    m_globalNode = -1;
    const int s = m_index.section(name);
    if (s < 0)
        return false;
    m_objektIndex = m_index.node(s).icon;
    // The node after the section header is its first member. A header with nothing after it leaves
    // -1, and findMember then fails. m_sectionEnd bounds every member search to this section.
    m_globalNode = m_index.valid(s + 1) ? s + 1 : -1;
    m_sectionEnd = m_index.membersEnd(s);
    m_rec.PreObjekt = name;
    return true;
}

bool TwinScript::findMember(const QString &name)
{
    if (!m_index.valid(m_globalNode))
        return false;
    int start = m_globalNode;
    // When the current node's icon is below 4 and the name equals the section's own name, the
    // search starts one node earlier. While m_globalNode is still the first member, that earlier
    // node is the section header.
    if (m_index.node(start).icon >= 0 && m_index.node(start).icon < 4 && same(m_rec.PreObjekt, name) && start > 0)
        --start;
    // A member of another object that happens to share the name is no member of this one.
    const int m = m_index.firstFrom(name, start, m_sectionEnd);
    if (m < 0)
        return false;
    m_funktionsTekst = m_index.node(m).parentText;
    m_rec.Metode = name;
    // Moving the position here makes analyseSignature read this member's payload, and the next
    // findMember search starts from this member.
    m_globalNode = m;
    m_metodeIndex = m_index.node(m).icon;
    return true;
}

bool TwinScript::findValueSection(const QString &name)
{
    // Searches from the first node of the index, so the first node anywhere with that name becomes
    // the section.
    const int s = m_index.firstFrom(name, 0);
    if (s < 0) {
        m_valueNode = -1;
        return false;
    }
    m_valueNode = m_index.valid(s + 1) ? s + 1 : -1;
    m_valueEnd = m_index.membersEnd(s);
    // True only when the section has a node after it.
    return m_valueNode >= 0;
}

bool TwinScript::findValueMember(const QString &name)
{
    if (!m_index.valid(m_valueNode))
        return false;
    // Bounded by m_valueEnd, so a member of another section with the same name is not found.
    const int m = m_index.firstFrom(name, m_valueNode, m_valueEnd);
    if (m < 0)
        return false;
    m_valueNode = m;
    return true;
}

QString TwinScript::valueType() const
{
    return memberReturnType(m_valueNode);
}

QString TwinScript::memberReturnType(int node) const
{
    if (!m_index.valid(node) || !m_index.node(node).hasData)
        return QString();
    // Reads only the first '|' field: payload "3|1,2|-" gives "3".
    return typeName(typeCode(m_index.node(node).payload.section(u'|', 0, 0)));
}

bool TwinScript::valueTypeReadable()
{
    // A result code the table does not name is a damaged values structure:
    // said once per pass, and the type stays unknown.
    if (!m_index.valid(m_valueNode) || !m_index.node(m_valueNode).hasData)
        return true;
    const QString field = m_index.node(m_valueNode).payload.section(u'|', 0, 0).trimmed();
    // "-" marks a member without a result, which is not damage.
    if (field == QLatin1String("-") || isKnownTypeCode(typeCode(field)))
        return true;
    failure();
    return false;
}

QString TwinScript::functionType(const QString &expression)
{
    try {
        // One part means a global function in "Funktioner". Two parts, as in "fso.GetFile", mean
        // that "fso" must be registered, its type names the section, and "GetFile" is looked up
        // there. Three or more parts give no type.
        const QStringList parts = splitAt(expression, u'.');
        if (parts.size() == 1) {
            if (findValueSection(QStringLiteral("Funktioner")) && findValueMember(parts.at(0)) && valueTypeReadable())
                return valueType();
            return QString();
        }
        if (parts.size() == 2) {
            const QString type = findInRec(parts.at(0));
            if (!type.isEmpty() && findValueSection(type) && findValueMember(parts.at(1)) && valueTypeReadable())
                return valueType();
        }
        return QString();
    } catch (const std::exception &) {
        failure();
        return QString();
    }
}

bool TwinScript::analyseSignature()
{
    if (!m_index.valid(m_globalNode))
        return false;
    const TValuesIndex::Node &member = m_index.node(m_globalNode);
    // A member without a payload has no signature to check.
    if (!member.hasData) {
        message(QStringLiteral("Fejl: Manglende data i kontrolstrukturen."));
        return false;
    }
    try {
        return checkSignature(member.payload);
    } catch (const std::exception &) {
        message(QStringLiteral("Der opstod en ukendt fejl!"));
        return false;
    }
}

bool TwinScript::checkSignature(const QString &payload)
{
    // 1. The signature's fields: return code, required codes, optional codes.
    m_aDef = payload.split(u'|');
    // More than three fields are refused. Fewer are accepted: "3" alone is a member with neither
    // required nor optional parameters.
    if (m_aDef.size() > 3) {
        message(QStringLiteral("Fejl: Indlæsning af metodeværdier."));
        return false;
    }
    m_returnIndex = typeCode(m_aDef.at(0));
    const bool hasRequired = m_aDef.size() > 1;
    const bool hasOptional = m_aDef.size() > 2;
    QString requiredField = hasRequired ? m_aDef.at(1).trimmed() : QString();
    // "?" is read as code 0, and the field, now "0", skips the count check in step 2.
    if (requiredField == QLatin1String("?"))
        requiredField = QStringLiteral("0");
    const QString optionalField = hasOptional ? m_aDef.at(2).trimmed() : QString();
    // Parameter codes are plain decimal numbers; an empty place is left for
    // the count below to refuse.
    struct Codes {
        QList<int> codes;
        bool gap = false;
    };
    // "-" gives no codes. Other items are comma-separated and trimmed, and each must be a
    // non-negative decimal: "2, ,3" sets gap, and "x" or "-1" fails the field.
    auto read = [](const QString &field, Codes &out) {
        if (field == QLatin1String("-"))
            return true;
        for (const QString &f : field.split(u',')) {
            const QString item = f.trimmed();
            if (item.isEmpty()) {
                out.gap = true;
                continue;
            }
            bool ok = false;
            const int c = item.toInt(&ok);
            if (!ok || c < 0)
                return false;
            out.codes << c;
        }
        return true;
    };
    Codes required, optional;
    if ((hasRequired && !read(requiredField, required)) || (hasOptional && !read(optionalField, optional))) {
        message(QStringLiteral("Fejl: Indlæsning af metodeværdier."));
        return false;
    }

    // 2. The number of parameters; a field with an empty place cannot be counted.
    if (required.gap || optional.gap) {
        message(QStringLiteral("Fejl: Indlæsning af parameterværdier."));
        return false;
    }
    const int nRequired = int(required.codes.size());
    const int nOptional = int(optional.codes.size());
    if (hasRequired) {
        // Worked example: required "1,2" and optional "4" give 2 and 1, so ParamCount 2 or 3
        // passes and 1 or 4 fails. A count failure sets only Info and shows no message.
        if ((m_rec.ParamCount < nRequired || m_rec.ParamCount > nRequired + nOptional) && requiredField != QLatin1String("0")) {
            m_rec.Info = QStringLiteral("Kontroller for parameterfejl.");
            return false;
        }
    } else if (m_rec.ParamCount > 0) {
        m_rec.Info = QStringLiteral("Parameterfejl");
        return false;
    }

    // 3. The parameter types by name; a code the table does not hold names none.
    bool unnamed = false;
    auto names = [&unnamed](const QList<int> &codes) {
        QStringList n;
        for (int c : codes) {
            // The names are still joined, but any unnamed code makes step 3 fail, so that text is
            // never used.
            if (c == kIngenType || !isKnownTypeCode(c))
                unnamed = true;
            n << typeName(c);
        }
        return n.join(u',');
    };
    QString paratype;
    if (nRequired > 0) {
        // For example: "Parametertyper: a,b [c]" when two required codes and one optional code are
        // named.
        paratype = (nRequired == 1 ? QStringLiteral("Parametertype: ") : QStringLiteral("Parametertyper: "))
            + names(required.codes);
        if (hasOptional)
            paratype += QStringLiteral(" [") + names(optional.codes) + u']';
    } else if (m_rec.ParamCount > 0) {
        // A member with only optional parameters takes them; saying it has
        // none would contradict the count check just passed.
        paratype = nOptional > 0 ? (nOptional == 1 ? QStringLiteral("Parametertype: [") : QStringLiteral("Parametertyper: ["))
                + names(optional.codes) + u']'
                                 : QStringLiteral("Metode uden parameter.");
    }
    if (unnamed) {
        message(QStringLiteral("Fejl: Indlæsning af parametertyper"));
        return false;
    }
    m_rec.Paratype = paratype;

    // 4. The result: "-" is no type; any other code must be one the table names.
    if (m_aDef.at(0).trimmed() != QLatin1String("-") && !isKnownTypeCode(m_returnIndex)) {
        message(QStringLiteral("Fejl: Indlæsning af returneringsværdier."));
        return false;
    }
    const QString returnName = typeName(m_returnIndex);
    m_rec.ReturnVal = returnName;
    // An object result fills m_rec.Objekt, which registerObject needs. Otherwise a line with
    // exactly one '=' records the result as the variable's type; "x = (a = b)" has two and records
    // nothing.
    if (isObjectCode(m_returnIndex)) {
        m_rec.Objekt = returnName;
        return true;
    }
    if (m_linjeTekst.count(u'=') == 1)
        m_rec.VariabelValue = returnName;
    return true;
}

bool TwinScript::analyseParameters()
{
    // Cleared first, so a call without parameters or a failed one leaves an empty list.
    m_paraArray.clear();
    if (m_rec.ParamCount <= 0)
        return true;
    try {
        // Each parameter is tried in this order: expression type, variable, registered object
        // ("object"), then "?" when it holds no '&', else "string".
        for (const QString &raw : splitParameterList(m_rec.Parametre)) {
            const QString p = raw.trimmed();
            QString type = expressionType(p, splitAt(p, u'&'));
            if (type.isEmpty())
                type = findVariable(p);
            if (type.isEmpty()) {
                if (!findInRec(p).isEmpty())
                    type = QStringLiteral("object");
                else if (!p.contains(u'&')) {
                    type = QStringLiteral("?");
                    m_rec.Information = QStringLiteral("Parametre blev ikke analyseret.");
                } else
                    type = QStringLiteral("string");
            }
            m_paraArray << type;
        }
        return true;
    } catch (const std::exception &) {
        failure();
        m_paraArray.clear();
        return false;
    }
}

QString TwinScript::expressionType(const QString &expression, const QStringList &parts)
{
    // Checked before the '&' parts, so "1+2" is a number even though it is a single part.
    if (isNumberExpression(expression))
        return QStringLiteral("number");
    QStringList p;
    for (const QString &s : parts)
        p << s.trimmed();
    // Several parts form a concatenation, which is a string only when every part can be
    // concatenated.
    if (p.size() > 1) {
        for (const QString &s : p)
            if (!isConcatToken(s))
                return QString();
        return QStringLiteral("string");
    }
    if (p.size() != 1)
        return QString();
    const QString &one = p.first();
    // A single part is tried as a boolean, a string literal, a function result and finally a
    // variable.
    if (same(one, QStringLiteral("true")) || same(one, QStringLiteral("false")))
        return QStringLiteral("boolean");
    if (isStringToken(one))
        return QStringLiteral("string");
    const QString f = functionType(one);
    return f.isEmpty() ? findVariable(one) : f;
}

bool TwinScript::isNumberExpression(const QString &text) const
{
    for (QChar ch : text) {
        // Digits, spaces and operators pass. A letter passes only when that letter alone is a
        // number variable, so "2*x+1" passes when x is a number, while "2*xy" also needs y to be
        // one.
        if (ch == u' ' || ch.isDigit() || ch == u'.' || ch == u'*' || ch == u'+' || ch == u'-' || ch == u'/' || ch == u'^')
            continue;
        const QChar l = ch.toLower();
        if (l >= u'a' && l <= u'z' && findVariable(QString(l)) == QLatin1String("number"))
            continue;
        return false;
    }
    return true;
}

bool TwinScript::isTextValue(const QString &t)
{
    static const QStringList textTypes{QStringLiteral("string"), QStringLiteral("number"), QStringLiteral("date")};
    if (textTypes.contains(functionType(t)))
        return true;
    if (isNumberLiteral(t))
        return true;
    return textTypes.contains(findVariable(t));
}

bool TwinScript::isConcatToken(const QString &t)
{
    // "&_" is a '&' that ends a continued line, and vbcrlf matches in any case.
    return isStringToken(t) || t == QLatin1String("&") || t == QLatin1String("&_") || same(t, QStringLiteral("vbcrlf"))
        || isTextValue(t);
}

QString TwinScript::elementType(const QString &member)
{
    // Collection members return their element type and set PreObjekt to the section where the
    // element's members are looked up. "environment" and "keys" set only the variable type and
    // return empty.
    const QString m = member.toLower();
    if (m == QLatin1String("drives")) {
        m_rec.PreObjekt = QStringLiteral("filesystemobject");
        return QStringLiteral("drive");
    }
    if (m == QLatin1String("subfolders")) {
        m_rec.PreObjekt = QStringLiteral("folder");
        return QStringLiteral("folder");
    }
    if (m == QLatin1String("files")) {
        m_rec.PreObjekt = QStringLiteral("folder");
        return QStringLiteral("file");
    }
    if (m == QLatin1String("environment"))
        m_rec.VariabelValue = QStringLiteral("string");
    else if (m == QLatin1String("keys"))
        m_rec.VariabelValue = QStringLiteral("key");
    else if (m == QLatin1String("items")) {
        m_rec.PreObjekt = QStringLiteral("WMI");
        return QStringLiteral("item");
    }
    return QString();
}

// --- Pass -------------------------------------------------------------------

void TwinScript::message(const QString &text)
{
    // Duplicates are dropped only during a pass; outside one, every message goes through.
    if (m_busy) {
        if (m_shown.contains(text))
            return;
        m_shown.insert(text);
    }
    // Without an OnMessage callback, the message is dropped.
    if (OnMessage)
        OnMessage(text);
}

void TwinScript::failure()
{
    message(QStringLiteral("Der opstod en fejl."));
}

bool TwinScript::registerAll(int toLinjeNo)
{
    // A key handled while the owner repaints must not start a second pass
    // over the state the first one is still using.
    if (m_busy || !Editor)
        return false;
    m_busy = true;
    m_cancel = false;
    // Each pass shows its messages once again.
    m_shown.clear();
    // The index is refreshed before any line is looked up.
    rebuildIndexIfStale();
    // A statement continued with " _" is analysed whole, under its first line's number.
    QList<bool> continued;
    const QStringList lines = joinContinuedLines(logicalLines(*Editor), &continued);
    // The registries are reset and rebuilt from the first line, even when the pass stops at
    // toLinjeNo.
    clearRegister();
    m_info.clear();
    const int count = int(lines.size());
    if (OnProgress)
        OnProgress(0, count);
    // Negative means the whole document. With 10 lines, toLinjeNo 20 gives last 9, and an empty
    // document gives -1, so the loop does not run.
    const int last = toLinjeNo < 0 ? count - 1 : std::min(toLinjeNo, count - 1);
    QElapsedTimer sincePump;
    sincePump.start();
    bool completed = true;
    for (int i = 0; i <= last; ++i) {
        // Up to a line that continues a statement, the statement's rows remain.
        if (toLinjeNo >= 0 && !continued.at(i))
            m_info.clear();
        if (lines.at(i).size() > kLaengsteLinje) {
            // Not a statement a person wrote (a pasted blob, a data line):
            // said once, and the pass goes on with the next line.
            message(QStringLiteral("Scriptet kan ikke analyseres."));
        } else if (lines.at(i).size() > 1) {
            try {
                analyseText(lines, i);
            } catch (const std::exception &) {
                message(QStringLiteral("Scriptet kan ikke analyseres."));
            }
        }
        if (OnProgress)
            OnProgress(i + 1, count);
        // Events are pumped at most every 40 ms. OnPump returning false, or a cancel made while it
        // ran, ends the pass.
        if (OnPump && sincePump.elapsed() >= 40) {
            sincePump.restart();
            if (!OnPump() || m_cancel) {
                completed = false;
                break;
            }
        }
        // A cancel set during the line's analysis stops the pass before the next line.
        if (m_cancel) {
            completed = false;
            break;
        }
    }
    // m_lines pointed at the local list, which dies on return.
    m_lines = nullptr;
    m_busy = false;
    // False means the registries and info cover only the lines analysed before the cancel.
    return completed;
}

void TwinScript::analyseText(const QStringList &lines, int index)
{
    // An index outside the list does nothing.
    if (index < 0 || index >= lines.size())
        return;
    rebuildIndexIfStale();
    // analyseLine reads the lines through m_lines, so the pointer is set only for the call and
    // cleared after it.
    m_lines = &lines;
    analyseLine(index);
    m_lines = nullptr;
}

} // namespace taglund
