#pragma once
#include "generators/linkskriver.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace taglund {

class TProgramHost;

// The link box "Links": the link kind, the target value, the wrappers, the
// address, text and count, and the buttons that ask for a write
// (`udskrivLinks`, `udskrivCss`); the writing itself is its command object's.
class TLinkform : public QDialog {
    Q_OBJECT
public:
    explicit TLinkform(TProgramHost *host, QWidget *parent = nullptr);

    TLinkValg valg() const;
    void setValg(const TLinkValg &v);
    void laes(const QString &path);
    bool gem(const QString &path, QString *error = nullptr) const;

    QButtonGroup *slagsGroup = nullptr;       // ids 1 to 5
    QListWidget *targetListe = nullptr;       // "Værdier"
    QList<QCheckBox *> omgivendeChecks;       // in the order of linkOmgivende()
    QLineEdit *linkEdit = nullptr;
    QLineEdit *tekstEdit = nullptr;
    QCheckBox *targetCheck = nullptr;
    QLineEdit *antalEdit = nullptr;
    QCheckBox *styleCheck = nullptr;
    QPushButton *udskrivLinksKnap = nullptr;
    QPushButton *udskrivCssKnap = nullptr;

signals:
    void udskrivLinks();
    void udskrivCss();

private:
    TProgramHost *m_host;
};

} // namespace taglund
