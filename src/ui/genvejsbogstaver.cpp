#include "ui/genvejsbogstaver.h"

#include <QHash>
#include <QLabel>
#include <QSet>
#include <QWidget>

namespace taglund::ui {

QChar genvejsbogstav(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;  // "&&" is a literal ampersand
    }
    return QChar();
}

namespace {

// The letters a caption could take, a word's first letter before the others.
QList<qsizetype> kandidater(const QString &text)
{
    QList<qsizetype> out;
    QSet<QChar> set;
    const auto tag = [&](qsizetype i) {
        const QChar c = text[i];
        if (c.isLetterOrNumber() && c.unicode() < 128 && !set.contains(c.toLower())) {
            set.insert(c.toLower());
            out << i;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i)
        if (i == 0 || !text[i - 1].isLetterOrNumber())
            tag(i);
    for (qsizetype i = 0; i < text.size(); ++i)
        tag(i);
    return out;
}

struct Fordeling {
    QList<QString> tekster;
    QList<QList<qsizetype>> muligheder;
    QHash<QChar, int> ejer;       // letter -> label
    QList<qsizetype> valgt;       // label -> position, -1 none

    // Gives label i a letter, moving earlier labels to other letters of
    // theirs when that frees one: as many labels as possible get a letter.
    bool find(int i, QSet<QChar> &set)
    {
        // A free letter first: no earlier label moves without need.
        for (qsizetype at : muligheder[i]) {
            const QChar c = tekster[i][at].toLower();
            if (!set.contains(c) && !ejer.contains(c)) {
                ejer[c] = i;
                valgt[i] = at;
                return true;
            }
        }
        for (qsizetype at : muligheder[i]) {
            const QChar c = tekster[i][at].toLower();
            if (set.contains(c))
                continue;
            set.insert(c);
            const auto it = ejer.constFind(c);
            if (it == ejer.cend() || find(*it, set)) {
                ejer[c] = i;
                valgt[i] = at;
                return true;
            }
        }
        return false;
    }
};

} // namespace

int tildelGenvejsbogstaver(QWidget *side, const QString &optaget)
{
    QSet<QChar> brugt;
    for (QChar c : optaget)
        brugt.insert(c.toLower());
    const QList<QLabel *> labels = side->findChildren<QLabel *>();
    for (QLabel *l : labels)
        if (l->buddy() && !genvejsbogstav(l->text()).isNull())
            brugt.insert(genvejsbogstav(l->text()));
    QList<QLabel *> uden;
    Fordeling f;
    for (QLabel *l : labels) {
        // Rich text and labels without a field beside them have no use for one;
        // an ampersand left in a text is already written as "&&".
        if (!l->buddy() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())
            || !genvejsbogstav(l->text()).isNull())
            continue;
        QList<qsizetype> mulige;
        for (qsizetype at : kandidater(l->text()))
            if (!brugt.contains(l->text()[at].toLower()))
                mulige << at;
        uden << l;
        f.tekster << l->text();
        f.muligheder << mulige;
        f.valgt << -1;
    }
    for (int i = 0; i < uden.size(); ++i) {
        QSet<QChar> set;
        f.find(i, set);
    }
    int tildelt = 0;
    for (int i = 0; i < uden.size(); ++i) {
        if (f.valgt[i] < 0)
            continue;
        QString text = f.tekster[i];
        text.insert(f.valgt[i], u'&');
        uden[i]->setText(text);
        ++tildelt;
    }
    return tildelt;
}

} // namespace taglund::ui
