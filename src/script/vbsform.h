#pragma once
#include "core/winform.h"
#include "html/infotag.h"
#include "script/scriptbox.h"
#include "script/vbssettings.h"
#include "script/winscript.h"
#include "structures/struktur.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableView;
class QToolButton;

namespace taglund {

class TInfoModel;
class TProgramHost;
class TRegistryModel;
class TStrukturView;
class Twinform;

// "Scriptboksen": the working companion of a VBScript document. It owns the
// analyser and its two structures, shows the registries and the
// explanation, the "script" object structure with each entry's definition
// and syntax, and gives typing help to the document it is bound to.
class TvbsForm : public QWidget {
    Q_OBJECT
public:
    TvbsForm(TProgramHost *host, QWidget *parent = nullptr);
    ~TvbsForm() override;

    // The document typing help runs for; null unbinds. Everything else the
    // box does acts on the active document, found when it acts (and bound then).
    void bind(Twinform *w);
    Twinform *boundDocument() const { return m_doc; }
    // The document is going: a pass over it stops, and once it is gone the
    // box is unbound. Its lists stay until the next pass or "Rens lister".
    void documentClosing(Twinform *w);
    void documentClosed(Twinform *w);

    void RegistrerAlt();
    void RegistrerLinje();
    void findStrukturNode(const QString &text);

    // Typing help, called after the editor of the bound document handled a
    // key, with the caret as it stood when the key was pressed (later keys may
    // already have moved it).
    void typedText(QChar c, int caretBefore);
    void typedEnter(int endedLine);
    void typedBackspace(int caretAfter);
    void typedOther();
    void InsertObject(int lineIndex);
    void InsertOrdS(const QString &word);
    const ScriptBox::TOrdSkrevet &ordSkrevet() const { return m_ord; }

    void Opdater();
    void RensLister();
    void setStorFont(bool on);
    bool saveSettings(QString *error = nullptr) const;

    TwinScript &analyser() { return m_ana; }
    TStruktur &scriptStruktur() { return m_struktur; }
    TStruktur &valuesStruktur() { return m_values; }
    QListWidget *memberList() const { return m_box; }
    QString objektType() const;
    QString definitionText() const;
    QString syntaxText() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void build();
    void buildLeft(QSplitter *split);
    void buildMiddle(QSplitter *split);
    void buildRight(QSplitter *split);
    QWidget *buildBottom();
    void loadStructures(bool tellMissing);
    void applySwitches();
    // The active document, bound now that the box acts on it; null without one.
    Twinform *actOn();
    void runPass(Twinform *w, int toLine);
    void refreshLists();
    void LoadBox(const QString &type);
    void chooseMember(const QString &text);
    void showEntry(TStrukturNode *n);
    void searchTree(const QString &word);
    void focusDocument();
    void writeAtCaret(const QString &text);
    void findCurrentWord();

    TProgramHost *m_host;
    TVbsSettings m_settings;
    TStruktur m_struktur;
    TStruktur m_values;
    TwinScript m_ana;
    Tinfotag m_writer;
    QPointer<Twinform> m_doc;
    QPointer<Twinform> m_passDoc;
    // Where the letters typed after the "." that filled the member list
    // begin (-1: none); a chosen member replaces them.
    int m_memberStart = -1;
    QPointer<Twinform> m_memberDoc;
    ScriptBox::TOrdSkrevet m_ord;
    bool m_missingShown = false;

    TInfoModel *m_infoModel = nullptr;
    TRegistryModel *m_objModel = nullptr;
    TRegistryModel *m_varModel = nullptr;
    QProgressBar *m_bar = nullptr;
    QTableView *m_objView = nullptr;
    QTableView *m_varView = nullptr;
    QLineEdit *m_objEdit = nullptr;
    QListWidget *m_box = nullptr;
    QListView *m_infoView = nullptr;
    QCheckBox *m_kunFejl = nullptr;
    QLineEdit *m_wordEdit = nullptr;
    QPushButton *m_wordFind = nullptr;
    TStrukturView *m_tree = nullptr;
    QPlainTextEdit *m_definition = nullptr;
    QPlainTextEdit *m_syntax = nullptr;
    QLineEdit *m_entryEdit = nullptr;
    QPushButton *m_entryFind = nullptr;
    QLineEdit *m_search = nullptr;
    QCheckBox *m_script = nullptr;
    QCheckBox *m_folg = nullptr;
    QCheckBox *m_popup = nullptr;
    QCheckBox *m_storFont = nullptr;
    QCheckBox *m_visLinjer = nullptr;
    QSplitter *m_split = nullptr;
    QSplitter *m_leftSplit = nullptr;
    QSplitter *m_middleSplit = nullptr;
};

} // namespace taglund
