#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>

class QAction;
class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace taglund {

class TProgramHost;

// The character code box "Tegnkoder": eight sets on a tool bar, the list of
// the shown set, the text to write and its check boxes. "Udskriv tegn" asks
// for a write (`udskriv`); the writing is its command object's.
class Ttegnform : public QDialog {
    Q_OBJECT
public:
    explicit Ttegnform(TProgramHost *host, QWidget *parent = nullptr);

    // Shows the set of that file name; a missing file leaves the shown set.
    void vaelgSaet(const QString &fil);
    const QStringList &linjer() const { return m_linjer; }
    void laes(const QString &path);
    bool gem(const QString &path, QString *error = nullptr) const;

    QList<QAction *> saetKnapper;       // in the order of tegnSaetKnapper()
    QListWidget *liste = nullptr;
    QPlainTextEdit *tekstFelt = nullptr;
    QCheckBox *fontCheck = nullptr;      // "Med fontdefinition"
    QCheckBox *mellemrumCheck = nullptr; // "Mellemrum efter tegnet"
    QCheckBox *nyLinjeCheck = nullptr;   // "Flyt kursor til ny linje"
    QPushButton *udskrivKnap = nullptr;
    QPushButton *udskiftKnap = nullptr;
    QPushButton *annullerKnap = nullptr;

signals:
    void udskriv();

private:
    void opbyg();

    TProgramHost *m_host;
    QStringList m_linjer;   // the whole set file, display and code lines
};

} // namespace taglund
