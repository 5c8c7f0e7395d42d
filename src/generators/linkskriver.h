#pragma once
#include "generators/kodelinjer.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace taglund {

class Tinfotag;

// The link box's values as the writer reads them.
struct TLinkValg {
    int slags = 2;                        // 1 "a med name" ... 5 "script til javascript"
    QString target = QStringLiteral("_blank");
    QStringList omgivende;                // ticked wrappers, in any order
    QString link;
    QString tekst;
    bool medtagTarget = false;
    QString antal = QStringLiteral("1");  // "Antal a-koder" as typed
    bool medtagStyle = false;
};

// The wrappers the box offers, in the order their start tags are written.
const QStringList &linkOmgivende();
// The target values of the list "Værdier".
const QStringList &linkTargets();

// One call of the code writer's text writer (insert S1, maybe remember the
// caret, insert S2 with a line break when asked, maybe return the caret).
struct TTekstSkrivning {
    QString s1;
    QString s2;
    bool getCurpos = false;
    bool setCurpos = false;
    bool newLine = false;

    bool operator==(const TTekstSkrivning &) const = default;
};
using TTekstSkrivninger = QList<TTekstSkrivning>;

// The count field as written back: digits only, at most kMaxTaelCifre of
// them; empty becomes "1". "0" stays "0": no anchor is written then.
QString linkAntal(const QString &typed);

// What "Udskriv links" writes for kinds 1 to 5; `v.antal` is set to the
// count as read. With no anchor written the caret stays where writing
// ended (no jump to a point an earlier write remembered).
TTekstSkrivninger linkSkrivninger(TLinkValg &v);
// What "Udskriv css" writes, line by line.
TKodeLinjer linkCssLinjer(const TLinkValg &v);

// Runs the text writes at the writer's caret.
void skrivTekster(Tinfotag &writer, const TTekstSkrivninger &writes);

// The settings file "links.txt": the box's top and left.
struct TLinkIndstillinger {
    int top = 8;
    int left = 8;
};
TLinkIndstillinger laesLinkIndstillinger(const QString &path);
bool gemLinkIndstillinger(const QString &path, const TLinkIndstillinger &s, QString *error = nullptr);

} // namespace taglund
