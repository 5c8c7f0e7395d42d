#pragma once
#include <QObject>
#include <QPointer>

namespace taglund {

class TMusikFilmForm;
class TProgramHost;

// The music-and-film box's part of the generators: the command "AMusikFilm"
// of the main menu and tool panel (enabled while the box is hidden), the box
// (made on first use), its page appended to a new HTML document as one undo
// step, and "musikFilm.txt", saved whenever the box closes.
class TMusikFilmKommandoer : public QObject {
    Q_OBJECT
public:
    explicit TMusikFilmKommandoer(TProgramHost *host, QObject *parent = nullptr);

    TMusikFilmForm *form();
    void udskriv();

private:
    void gem();

    TProgramHost *m_host;
    QPointer<TMusikFilmForm> m_form;
};

} // namespace taglund
