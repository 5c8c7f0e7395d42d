// Room to edit: with the side panels a user has on, at the first-start size
// and on a small screen, the documents keep at least half the main window's
// width and no document window reaches under a panel.
#include "appstart.h"
#include "app/dokumentplads.h"
#include "app/mainform.h"
#include "core/commandregistry.h"
#include "core/docarea.h"
#include "core/model/mainoptions.h"
#include "core/model/programpaths.h"
#include "platform/loginname.h"
#include "core/winform.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

using namespace taglund;

namespace {

QList<QDockWidget *> shownSidePanels(const Tmainform &main)
{
    QList<QDockWidget *> out;
    for (QDockWidget *d : main.findChildren<QDockWidget *>()) {
        const Qt::DockWidgetArea a = main.dockWidgetArea(d);
        if (d->isVisible() && !d->isFloating() && (a == Qt::LeftDockWidgetArea || a == Qt::RightDockWidgetArea))
            out << d;
    }
    return out;
}

// What a document window shows of its editor, in characters of its font.
int visibleColumns(Twinform *w)
{
    auto *ed = qobject_cast<QPlainTextEdit *>(w->editorWidget());
    if (!ed)
        return 1000;
    QWidget *area = w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr;  // sub-window, viewport
    QRect shown = ed->viewport()->rect();
    if (area) {
        const QRect inArea(ed->viewport()->mapTo(area, QPoint(0, 0)), ed->viewport()->size());
        shown = inArea.intersected(area->rect());
    }
    return shown.width() / std::max(1, QFontMetrics(ed->font()).horizontalAdvance(u'x'));
}

} // namespace

class TestDokumentplads : public QObject {
    Q_OBJECT
private slots:
    // How the side panels give up width when the documents lack some.
    void fordel_data()
    {
        QTest::addColumn<int>("mangler");
        QTest::addColumn<QList<int>>("before");  // left width, left minimum, right width, right minimum
        QTest::addColumn<QList<int>>("after");   // left width, right width
        QTest::addRow("nothing lacking") << 0 << QList<int>{400, 220, 360, 240} << QList<int>{400, 360};
        QTest::addRow("documents have more than half") << -50 << QList<int>{400, 220, 360, 240} << QList<int>{400, 360};
        QTest::addRow("shared by what each can spare") << 150 << QList<int>{400, 220, 360, 240} << QList<int>{310, 300};
        QTest::addRow("more than both can spare") << 900 << QList<int>{400, 220, 360, 240} << QList<int>{220, 240};
        QTest::addRow("one side at its minimum") << 100 << QList<int>{220, 220, 360, 240} << QList<int>{220, 260};
        QTest::addRow("only one side shown") << 100 << QList<int>{400, 220, 0, 0} << QList<int>{300, 0};
        QTest::addRow("a panel narrower than its minimum is not widened")
            << 10 << QList<int>{200, 220, 360, 240} << QList<int>{200, 350};
    }
    void fordel()
    {
        QFETCH(int, mangler);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        TDokumentPlads::Side left{before[0], before[1]}, right{before[2], before[3]};
        TDokumentPlads::fordel(mangler, left, right);
        QCOMPARE((QList<int>{left.width, right.width}), after);
    }

    void roomToEdit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("htmlPanelRight");
        QTest::addRow("first-start size, HTML panel right") << QSize(1080, 862) << true;
        QTest::addRow("first-start size, HTML panel left") << QSize(1080, 862) << false;
        QTest::addRow("small screen") << QSize(1024, 600) << true;
        QTest::addRow("wide screen") << QSize(1600, 900) << true;
    }
    void roomToEdit()
    {
        QFETCH(QSize, size);
        QFETCH(bool, htmlPanelRight);
        test::TempRoot root;
        ui::Script script;
        ui::setScript(&script);
        {
            // The settings of a user who chose the window size and the panel's side.
            const TProgramPaths paths = TProgramPaths::compute(root.path(), platform::loginName(),
                                                               QCoreApplication::applicationDirPath());
            paths.createFolders();
            TMainOptions o;
            o.pWidth = size.width();
            o.pHeight = size.height();
            o.pLeft = 0;
            o.pTop = 0;
            o.htmlboksPlacering = htmlPanelRight ? 1 : 0;
            QVERIFY(o.save(paths.optfil));
        }
        auto main = std::make_unique<Tmainform>(QStringLiteral("/opt/taglund"), QStringList{});
        QCOMPARE(main->size(), size);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        test::waitForStartFiles(*main);

        // The user switches the HTML panel on; the file box is docked at the first start.
        QAction *panel = main->commands()->action(QStringLiteral("AHtmlPanelet"));
        QVERIFY(panel);
        if (!panel->isChecked())
            panel->trigger();
        QTRY_COMPARE(shownSidePanels(*main).size(), 2);

        for (const QString &name : {QStringLiteral("side.html"), QStringLiteral("stil.css"),
                                    QStringLiteral("noter.txt"), QStringLiteral("script.vbs")}) {
            const QString path = root.file(name);
            test::writeAll(path, "linje et\r\nlinje to\r\n");
            QVERIFY(main->openwin(path, QString()));
        }
        QCOMPARE(main->documents()->windows().size(), 4);

        QMdiArea *area = main->documents()->mdiArea();
        // Switch between the documents by their tabs, as a user does.
        for (Twinform *w : main->documents()->windows()) {
            main->documents()->activate(w);
            QTRY_COMPARE(main->activeWin(), w);
            QCoreApplication::processEvents();
            // The window settles its panels while it handles events.
            QTRY_VERIFY2(area->viewport()->width() * 2 >= main->width() - 2,
                         qPrintable(QStringLiteral("%1: documents get %2 of %3 px")
                                        .arg(w->CapNavn).arg(area->viewport()->width()).arg(main->width())));
            QMdiSubWindow *sub = area->activeSubWindow();
            QVERIFY(sub);
            QVERIFY2(sub->width() <= area->viewport()->width(),
                     qPrintable(QStringLiteral("%1 is %2 px wide in %3 px")
                                    .arg(w->CapNavn).arg(sub->width()).arg(area->viewport()->width())));
            for (QDockWidget *d : shownSidePanels(*main))
                QVERIFY2(!d->geometry().intersects(QRect(area->mapTo(main.get(), QPoint(0, 0)), area->size())),
                         qPrintable(d->windowTitle() + " covers the documents"));
            QVERIFY2(visibleColumns(w) >= 40,
                     qPrintable(QStringLiteral("%1 shows %2 columns").arg(w->CapNavn).arg(visibleColumns(w))));
        }
        main->documents()->LukAlle();
        main.reset();
        ui::setScript(nullptr);
    }
};

QTEST_MAIN(TestDokumentplads)
#include "tst_dokumentplads.moc"
