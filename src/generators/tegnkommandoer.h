#pragma once
#include <QObject>
#include <QPointer>

namespace taglund {

class Tinfotag;
class Ttegnform;
class TProgramHost;

// The character code box's part of the generators: the command "ATegnkoder"
// that the boxes bar's "Tegnkoder" runs, the box (made on first use), its
// write into the active document as one undo step, and "tegnkoder.txt",
// saved at shutdown only when the box was made in this session.
class TTegnKommandoer : public QObject {
    Q_OBJECT
public:
    TTegnKommandoer(TProgramHost *host, Tinfotag *taginf, QObject *parent = nullptr);

    Ttegnform *tegnform();
    void udskriv();

private:
    void gem();

    TProgramHost *m_host;
    Tinfotag *m_taginf;
    QPointer<Ttegnform> m_form;
};

} // namespace taglund
