/*
 * Asks yes/no questions and shows messages by one of three routes, checked in order. When the
 * program is ending, questions answer Nej and messages go to standard error. When a Script is set,
 * questions take its queued answers and messages are recorded. Otherwise a modal box is shown,
 * parented to the given widget or else the anchor window, and registered while it runs so the
 * ending can close it.
 */
#include "ui/questions.h"
#include "ui/afslutning.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace taglund::ui {

namespace {

// This is a QPointer, so a deleted anchor window reads as null and boxes then get no parent.
QPointer<QWidget> g_anchor;
Script *g_script = nullptr;

// Messages use "\r" for a line break inside the text.
QString displayText(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

Answer scripted(const QString &asked)
{
    g_script->asked.append(asked);
    // Answers are consumed front to back. Once the queue is empty, every further question gets
    // Ingen, and each question's text is recorded either way.
    return g_script->answers.isEmpty() ? Answer::Ingen : g_script->answers.takeFirst();
}

QWidget *parentFor(QWidget *parent)
{
    return parent ? parent : g_anchor.data();
}

Answer runBox(QWidget *parent, const QString &caption, QWidget *content, bool besideCorner)
{
    QDialog box(parentFor(parent));
    box.setWindowTitle(caption);
    box.setAccessibleName(caption);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The layout parents the content to the box, so the caller's newly created widget is deleted
    // with the box on return.
    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(content);
    auto *buttons = new QDialogButtonBox(&box);
    QPushButton *ja = buttons->addButton(QStringLiteral("Ja"), QDialogButtonBox::AcceptRole);
    QPushButton *nej = buttons->addButton(QStringLiteral("Nej"), QDialogButtonBox::RejectRole);
    ja->setAccessibleName(QStringLiteral("Ja"));
    nej->setAccessibleName(QStringLiteral("Nej"));
    ja->setDefault(true);
    layout->addWidget(buttons);
    // Stays Ingen when the box closes by Escape or its close button, since only the two button
    // handlers set it.
    Answer answer = Answer::Ingen;
    QObject::connect(ja, &QPushButton::clicked, &box, [&] { answer = Answer::Ja; box.accept(); });
    QObject::connect(nej, &QPushButton::clicked, &box, [&] { answer = Answer::Nej; box.reject(); });
    box.adjustSize();
    if (QWidget *anchor = parentFor(parent) ? parentFor(parent)->window() : nullptr) {
        const QRect g = anchor->frameGeometry();
        // Questions are placed 300 pixels right of and below the anchor window's top-left corner;
        // other boxes are centred on it.
        if (besideCorner)
            box.move(g.topLeft() + QPoint(300, 300));
        else
            box.move(g.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    {
        // The guard's scope ends right after exec, so the box is unregistered before it is
        // destroyed.
        TAabenBoks aaben(&box);
        box.exec();
    }
    // Ended by the program ending: nobody answered, and "Nej" changes nothing.
    return afsluttesPaaSignal() ? Answer::Nej : answer;
}

void message(QWidget *parent, const QString &text, const QString &title, QMessageBox::Icon icon)
{
    // The ending check comes before the script, so once the program is ending even a scripted run
    // writes messages to standard error.
    if (afsluttesPaaSignal()) {
        skrivTilStderr(title, text);
        return;
    }
    if (g_script) {
        g_script->messages.append(text);
        return;
    }
    QMessageBox box(icon, title.isEmpty() ? QApplication::applicationDisplayName() : title,
                    displayText(text), QMessageBox::Ok, parentFor(parent));
    box.setAccessibleName(box.windowTitle());
    TAabenBoks aaben(&box);
    box.exec();
}

} // namespace

Answer askYesNoAnswer(QWidget *parent, const QString &text)
{
    if (afsluttesPaaSignal())
        return Answer::Nej;
    if (g_script)
        return scripted(displayText(text));
    auto *label = new QLabel(displayText(text));
    label->setAccessibleName(label->text());
    label->setWordWrap(true);
    label->setMinimumWidth(320);
    return runBox(parent, QStringLiteral("Spørgsmål"), label, true);
}

bool askYesNo(QWidget *parent, const QString &text)
{
    return askYesNoAnswer(parent, text) == Answer::Ja;
}

Answer askQuestionAnswer(QWidget *parent, const QStringList &lines)
{
    if (afsluttesPaaSignal())
        return Answer::Nej;
    // Lines are joined with "\n", and any "\r" inside them also becomes a break.
    const QString text = displayText(lines.join(u'\n'));
    if (g_script)
        return scripted(text);
    auto *view = new QPlainTextEdit(text);
    view->setReadOnly(true);
    view->setAccessibleName(QStringLiteral("Spørgemål"));
    view->setMinimumSize(360, 90);
    // Allows room for every line plus three spare line heights; for example, two lines allow five.
    view->setMaximumHeight(view->fontMetrics().lineSpacing() * (lines.size() + 3));
    return runBox(parent, QStringLiteral("Spørgemål"), view, false);
}

bool askQuestion(QWidget *parent, const QStringList &lines)
{
    return askQuestionAnswer(parent, lines) == Answer::Ja;
}

void showInfo(QWidget *parent, const QString &text, const QString &title)
{
    message(parent, text, title.isEmpty() ? QStringLiteral("Information") : title, QMessageBox::Information);
}

void showError(QWidget *parent, const QString &text, const QString &title)
{
    message(parent, text, title.isEmpty() ? QStringLiteral("Fejl") : title, QMessageBox::Critical);
}

void setAnchorWindow(QWidget *w)
{
    g_anchor = w;
}

QWidget *anchorWindow()
{
    return g_anchor.data();
}

void setScript(Script *s)
{
    g_script = s;
}

Script *script()
{
    return g_script;
}

} // namespace taglund::ui
