#pragma once
#include <QString>

class QWidget;

namespace taglund::ui {

// Gives the labels of a page their Alt letters, so the keyboard reaches the
// field beside each label. Labels are taken in the order they were made
// (row by row); each gets the first letter of one of its words that is still
// free on the page, else another letter or digit of its text; an earlier
// label gives up its letter for another of its own when that lets a later
// one have any, so as many fields as the letters allow are reached. Letters
// in `optaget` (held by buttons and tabs always in view) are left alone, and
// a label that already has a letter keeps it. Returns how many got one.
int tildelGenvejsbogstaver(QWidget *side, const QString &optaget = QString());

// The letter a caption's '&' marks, lower-cased; a null character for none.
QChar genvejsbogstav(const QString &caption);

} // namespace taglund::ui
