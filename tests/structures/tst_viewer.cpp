// The structure viewer window with its real page view: pages load, titles
// drive the history, and new-window requests stay in the same view.
#include "structures/fakehost.h"
#include "structures/infoform.h"
#include "structures/pageview.h"
#include "structures/strukturview.h"
#include "structures/urlform.h"
#include "ui/questions.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QMenu>
#include <QtTest>
#ifdef TAGLUND_HAVE_WEBENGINE
#include <QWebEngineView>
#endif

using namespace taglund;
using namespace taglund::test;

// Every test builds its own Tinfoform on the one FakeHost made in initTestCase, so the structures
// and pages written there are shared. m_script stays installed, so questions get scripted answers
// instead of waiting for a person.
class TestViewer : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    // It is built on m_tmp's path and declared after m_tmp, so it is destroyed before the folder
    // it writes into.
    std::unique_ptr<FakeHost> m_host;
    ui::Script m_script;

    // This is the file name of the page the viewer's logic holds as current; tests poll it with
    // QTRY because a page is shown only after it loads.
    QString shown(Tinfoform &f) const { return fileNameOf(f.logic().hjemmeside()); }

private slots:
    void initTestCase()
    {
        m_host = std::make_unique<FakeHost>(m_tmp.path());
        // T has five rows, so its count label reads 5. Information has two rows and is what a new
        // viewer opens, which gives the 2 seen before show. Mine noter is the one-row structure
        // the menu test opens.
        m_host->addInfo("T", {"Alpha", "\tBeta", "\tGamma", "\t\tDelta", "\tEpsilon"},
                        {"0alpha", "1beta", "2gamma", "3delta", "4beta"}, {"alpha", "beta", "gamma", "delta"});
        m_host->addInfo("Information", {"Information", "\tTaglund"}, {"3Information", "0Taglund"},
                        {"Information", "Taglund"});
        m_host->addInfo("Mine noter", {"Noter"}, {"0noter"}, {"noter"});
        // Alpha's page carries a link with id ny and target _blank; newWindowOpensInTheSameView
        // clicks it, and its text is the second hit of the gamma search.
        writeAll(m_host->page("T", "alpha"),
                 "<html><head><title>Alpha</title></head><body>"
                 "<a id=\"ny\" href=\"gamma.html\" target=\"_blank\">Gamma i nyt vindue</a></body></html>");
        ui::setScript(&m_script);
    }
    // m_script is a member, so the pointer to it is taken back before the test object ends.
    void cleanupTestCase() { ui::setScript(nullptr); }

    // The viewer stays on top: a message it gives opens over it, not behind
    // it over the main window.
    void messagesOpenOverTheViewer_data()
    {
        QTest::addColumn<QString>("structure");
        // Each name must make the viewer show a message box.
        QTest::newRow("name leaving its folder") << "../T";
        QTest::newRow("name with a slash") << "a/b";
    }
    void messagesOpenOverTheViewer()
    {
        QFETCH(QString, structure);
        Tinfoform f(m_host.get());
        f.show();
        QWidget *over = nullptr;
        QString text;
        QTimer poll;
        poll.setInterval(10);
        // The box runs its own event loop inside HelpInfo, so only a timer firing meanwhile can
        // see it. The first box found is recorded and accepted, which lets HelpInfo return.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || text.size())
                return;
            // This takes the parent's window, not the parent itself, so a box parented to a child
            // widget of the viewer still counts as over the viewer.
            over = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            text = box->text();
            box->accept();
        });
        // With the script off, a real QMessageBox opens for the poll to catch. The script is put
        // back before any check, since a failing check returns early.
        ui::setScript(nullptr);
        poll.start();
        f.HelpInfo(structure, "Beta");
        poll.stop();
        ui::setScript(&m_script);
        QVERIFY(!text.isEmpty());
        QCOMPARE(over, static_cast<QWidget *>(&f));
    }

    void webEngineOnlyAtFirstShow()
    {
        Tinfoform f(m_host.get());
        // Until the first show there is no page view, yet the title and count label already
        // describe Information.
        QVERIFY(!f.pageView());
        QCOMPARE(f.windowTitle(), QString("Information"));
        QCOMPARE(f.countLabel()->text(), QString("Elementer: 2"));
        f.show();
        QVERIFY(f.pageView());
#ifdef TAGLUND_HAVE_WEBENGINE
        QVERIFY(f.pageView()->isWebEngine());
#endif
    }

    void helpInfoAndHistory()
    {
        Tinfoform f(m_host.get());
        // Upper case BETA still finds the Beta row, and HelpInfo shows the window itself.
        f.HelpInfo("T.txt", "BETA");
        QVERIFY(f.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("beta.html"), 20000);
        QCOMPARE(f.windowTitle(), QString("T.txt"));
        QCOMPARE(f.countLabel()->text(), QString("Elementer: 5"));
        QCOMPARE(f.tree()->currentItem()->text(0), QString("Beta"));
        QCOMPARE(f.logic().history().size(), 1);
        QCOMPARE(f.addressBox()->text(), QString("beta.html"));
        // This also waits for the page's own title, so the load has finished before the next
        // request.
        QTRY_COMPARE_WITH_TIMEOUT(f.pageView()->title(), QString("beta"), 20000);

        // Asking again for the shown entry in another case must not add a history row; the short
        // wait gives a wrong late load time to appear.
        f.HelpInfo("T.txt", "beta");
        QTest::qWait(200);
        QCOMPARE(f.logic().history().size(), 1);

        // A different entry appends a second row, and at the end of history only back is enabled.
        f.HelpInfo("T.txt", "Gamma");
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("gamma.html"), 20000);
        QCOMPARE(f.logic().history().size(), 2);
        QAction *back = f.action("Tilbage");
        QVERIFY(back && back->isEnabled());
        QVERIFY(!f.action("Frem")->isEnabled());
        // Going back moves urlIndex from 1 to 0 without dropping the forward row, and the tree
        // selection follows the page.
        back->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("beta.html"), 20000);
        QCOMPARE(f.logic().history().size(), 2);
        QCOMPARE(f.logic().urlIndex(), 0);
        QVERIFY(f.action("Frem")->isEnabled());
        QVERIFY(!f.logic().naviKlikket());
        QCOMPARE(f.tree()->currentItem()->text(0), QString("Beta"));

        // The history box shows the same rows.
        Turlform1 *box = f.urlboks();
        // The history box keeps entries and structures in two parallel lists whose rows match the
        // history, and its current row follows urlIndex.
        QCOMPARE(box->entryList()->count(), 2);
        QCOMPARE(box->entryList()->item(1)->text(), QString("Gamma"));
        QCOMPARE(box->structureList()->item(1)->text(), QString("T.txt"));
        QCOMPARE(box->entryList()->currentRow(), 0);
        // With two rows, one click on sletKnap empties the history, urlIndex drops to -1 and the
        // button disables itself.
        box->sletKnap()->click();
        QCOMPARE(f.logic().urlIndex(), -1);
        QCOMPARE(box->entryList()->count(), 0);
        QVERIFY(!box->sletKnap()->isEnabled());
    }

    void treeClickShowsPage()
    {
        Tinfoform f(m_host.get());
        // An empty entry opens the structure at its first page, alpha.
        f.HelpInfo("T", "");
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("alpha.html"), 20000);
        // The item is found through the structure node captioned Delta; scrolling first puts its
        // rect inside the viewport where the click lands.
        QTreeWidgetItem *delta = f.tree()->itemOf(byText(f.logic().struktur(), "Delta"));
        QVERIFY(delta);
        f.tree()->scrollToItem(delta);
        const QRect r = f.tree()->visualItemRect(delta);
        QTest::mouseClick(f.tree()->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("delta.html"), 20000);
        QCOMPARE(f.logic().history().last().entry, QString("Delta"));
    }

    void newWindowOpensInTheSameView()
    {
        Tinfoform f(m_host.get());
        f.HelpInfo("T", "Alpha");
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("alpha.html"), 20000);
#ifdef TAGLUND_HAVE_WEBENGINE
        // A link with target _blank asks for a new window: it opens here.
        auto *web = qobject_cast<QWebEngineView *>(f.pageView()->widget());
        QVERIFY(web);
        // A script's window.open is a new-window request too: the view loads gamma itself and the
        // tree follows.
        web->page()->runJavaScript("window.open('gamma.html')");
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("gamma.html"), 20000);
        QCOMPARE(f.tree()->currentItem()->text(0), QString("Gamma"));
        f.HelpInfo("T", "Alpha");
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("alpha.html"), 20000);
        // A person's click on a link with target _blank.
        // The viewer knows the page before the page has its elements: ask until the link is there.
        QVariant rect;
        // Each try waits for the asynchronous script answer, which is null until the element
        // exists; 200 tries with 100 ms pauses bound the wait.
        for (int tries = 0; tries < 200 && rect.toList().size() != 2; ++tries) {
            bool answered = false;
            web->page()->runJavaScript("(function(){var e=document.getElementById('ny'); if (!e) return null;"
                                       "var r=e.getBoundingClientRect();"
                                       "return [r.left + r.width / 2, r.top + r.height / 2];})()",
                                       [&rect, &answered](const QVariant &v) {
                                           rect = v;
                                           answered = true;
                                       });
            QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
            if (rect.toList().size() != 2)
                QTest::qWait(100);
        }
        QCOMPARE(rect.toList().size(), 2);
        const QPoint at(rect.toList().value(0).toInt(), rect.toList().value(1).toInt());
        // Mouse events go to the focus proxy when there is one, because that child is the surface
        // that receives input for a QWebEngineView.
        QWidget *surface = web->focusProxy() ? web->focusProxy() : web;
        // Hovering first lets the page report the link, so globalUrl holds gamma's address before
        // the click.
        QTest::mouseMove(surface, at);
        QTRY_VERIFY_WITH_TIMEOUT(!f.logic().globalUrl().isEmpty(), 20000);
        QVERIFY(f.logic().globalUrl().endsWith("gamma.html"));
        QTest::mouseClick(surface, Qt::LeftButton, {}, at);
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("gamma.html"), 20000);
        QCOMPARE(f.tree()->currentItem()->text(0), QString("Gamma"));
        f.HelpInfo("T", "Alpha");
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("alpha.html"), 20000);

        // An empty request on its own leaves the page as it is; after a hovered link, the same
        // empty request goes to that link.
        f.logic().newWindowRequested(QUrl());  // nothing to go to: stays
        QCOMPARE(shown(f), QString("alpha.html"));
        f.logic().linkHovered(QUrl::fromLocalFile(m_host->page("T", "gamma")).toString());
        f.logic().newWindowRequested(QUrl());
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("gamma.html"), 20000);
        QCOMPARE(f.tree()->currentItem()->text(0), QString("Gamma"));
#endif
    }

    void userStructureMenu()
    {
        Tinfoform f(m_host.get());
        QStringList captions;
        // The menu lists Mine noter and T but not Information, in name order rather than the order
        // they were added.
        for (QAction *a : f.userMenu()->actions())
            captions << a->text();
        QCOMPARE(captions, (QStringList{"Mine noter", "T"}));
        // An accelerator ampersand in the caption must not stop the action from finding its
        // structure.
        f.userMenu()->actions().first()->setText("&Mine noter");
        f.userMenu()->actions().first()->trigger();
        QCOMPARE(f.windowTitle(), QString("Mine noter"));
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("noter.html"), 20000);
    }

    void builtinButtons()
    {
        Tinfoform f(m_host.get());
        QAction *program = f.action("Vis program informations struktur");
        QVERIFY(program);
        program->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), QString("Taglund.html"), 20000);
        QCOMPARE(f.windowTitle(), QString("Information"));
    }

    void searchPage()
    {
        Tinfoform f(m_host.get());
        f.HelpInfo("T", "");
        f.searchBox()->setText("gamma");
        QAction *find = f.action("Søg i aktuelle struktur: Ctrl+S eller skriv og tryk Enter");
        QVERIFY(find->isEnabled());
        // The first hit is alpha, found through its link text, and each result row asks for a
        // height of 19 pixels.
        find->trigger();
        QCOMPARE(f.resultList()->count(), 2);  // the gamma page, and alpha's link text
        QCOMPARE(f.resultList()->item(0)->text(), QString("alpha"));
        QCOMPARE(f.resultList()->sizeHintForRow(0), 19);
        // Clearing the search box disables the find action again, just as typing enabled it.
        f.searchBox()->clear();
        QVERIFY(!find->isEnabled());
    }

    void settingsAppliedAtFirstShow()
    {
        // The third and fourth lines give the window size and the last line turns on autoExpand;
        // the lines end in CR LF.
        writeAll(TInfoSettings::fileName(m_host->optdir()), "40\r\n50\r\n900\r\n640\r\n300\r\n1\r\n");
        {
            Tinfoform f(m_host.get());
            // autoExpand is already read at construction, while the size is applied only at the
            // first show.
            QVERIFY(f.autoExpand());
            f.show();
            QCOMPARE(f.size(), QSize(900, 640));
            // The inner scope ends the viewer after saving, so the read below sees only what was
            // written.
            f.resize(1000, 700);
            QVERIFY(f.saveSettings());
        }
        const TInfoSettings s = TInfoSettings::read(m_host->optdir());
        QCOMPARE(s.width, 1000);
        QCOMPARE(s.height, 700);
        QVERIFY(s.autoExpand);
        QFile::remove(TInfoSettings::fileName(m_host->optdir()));
        Tinfoform g(m_host.get());
        g.show();
        QCOMPARE(g.size(), QSize(818, 610));  // the default width is below the window's minimum
    }
};

QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"
