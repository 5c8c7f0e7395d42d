#pragma once
#include <QObject>
#include <QPointer>

namespace taglund {

class Tinfotag;
class Tmedieform;
class TProgramHost;

// The media box's part of the generators: the command "AMedieboks" that the
// boxes bar's "Medie" runs, the box (made on first use), its write into the
// active document as one undo step, and "multimedie.txt", saved at shutdown
// only when the box was made in this session.
class TMedieKommandoer : public QObject {
    Q_OBJECT
public:
    TMedieKommandoer(TProgramHost *host, Tinfotag *taginf, QObject *parent = nullptr);

    Tmedieform *medieform();
    void udskriv();

private:
    void gem();

    TProgramHost *m_host;
    Tinfotag *m_taginf;
    QPointer<Tmedieform> m_form;
};

} // namespace taglund
