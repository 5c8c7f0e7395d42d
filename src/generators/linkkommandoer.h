#pragma once
#include <QObject>
#include <QPointer>

namespace taglund {

class Tinfotag;
class TLinkform;
class TProgramHost;

// The link box's part of the generators: the command "ALinkboks" that the
// boxes bar's "Links" runs, the box (made on first use), its writes into the
// active document, each one undo step, and "links.txt", saved at shutdown
// only when the box was made in this session.
class TLinkKommandoer : public QObject {
    Q_OBJECT
public:
    TLinkKommandoer(TProgramHost *host, Tinfotag *taginf, QObject *parent = nullptr);

    TLinkform *linkform();

    void udskrivLinks();
    void udskrivCss();

private:
    void gem();

    TProgramHost *m_host;
    Tinfotag *m_taginf;
    QPointer<TLinkform> m_form;
};

} // namespace taglund
