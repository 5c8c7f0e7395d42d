#pragma once
// The program ending because the desktop session or `kill` ends it. From
// that moment nobody is there to answer: every question box that is open is
// ended with "Nej", and no later question or message is shown. A question
// then answers "Nej" at once; a message goes to standard error instead.
#include <QString>

class QDialog;

namespace taglund::ui {

// Starts the ending. Open question boxes and messages close; once set it stays set.
void afslutPaaSignal();
bool afsluttesPaaSignal();

// For the boxes themselves: each modal box is known while it is open, so
// the ending can close it.
class TAabenBoks {
public:
    explicit TAabenBoks(QDialog *box);
    ~TAabenBoks();
    TAabenBoks(const TAabenBoks &) = delete;
    TAabenBoks &operator=(const TAabenBoks &) = delete;

private:
    QDialog *m_box;
};

// A message nobody will see, written to standard error.
void skrivTilStderr(const QString &title, const QString &text);

} // namespace taglund::ui
