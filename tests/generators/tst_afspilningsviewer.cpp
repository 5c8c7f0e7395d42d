// The play-list pages as a browser runs them: the golden pages of the
// music-and-film box and of the file box with two or more entries, loaded in a web view from a folder
// that holds its files, plays the second entry when its button's call
// afspil(1,'melodi1') runs: the player's source becomes the second file's
// URL and the second row is ticked.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef TAGLUND_HAVE_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineView>
#endif

namespace {

QString readUtf8(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

class TstAfspilningsviewer : public QObject {
    Q_OBJECT
private slots:
    void secondEntryPlays_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("secondUrl");  // as written in the page, relative to its base
        const QString g = QStringLiteral(TAGLUND_SOURCE_DIR "/tests/generators/golden/musikfilm/");
        QTest::newRow("music, two folders") << g + QStringLiteral("audio-to-mapper/side.html")
                                            << QStringLiteral("jazz/%C3%86ble.mp3");
        QTest::newRow("films, hostile names") << g + QStringLiteral("video-fjendtlige-navne/side.html")
                                              << QStringLiteral("serier/a%5Cb%20100%25%3F%20it%27s.mp4");
        const QString fb = QStringLiteral(TAGLUND_SOURCE_DIR "/tests/filebox/golden/");
        QTest::newRow("file box films") << fb + QStringLiteral("filmliste.html") << QStringLiteral("film.mp4");
        QTest::newRow("file box music") << fb + QStringLiteral("musikliste.html") << QStringLiteral("b.ogg");
        QTest::newRow("file box, named file first") << fb + QStringLiteral("tomogjerry.html") << QStringLiteral("zz.mp4");
    }
    void secondEntryPlays()
    {
#ifndef TAGLUND_HAVE_WEBENGINE
        QSKIP("built without a web engine");
#else
        QFETCH(QString, page);
        QFETCH(QString, secondUrl);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString base = tmp.path() + u'/';
        QString html = readUtf8(page);
        QVERIFY(!html.isEmpty());
        // Each writer's golden names its base folder by a mark of its own.
        const QString baseUrl = QString::fromLatin1(QUrl::toPercentEncoding(base, "/"));
        html.replace(QStringLiteral("{grundmappe}/"), baseUrl).replace(QStringLiteral("$BASE"), baseUrl);
        const QString file = base + QStringLiteral("side.html");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(html.toUtf8());
        }
        QWebEngineView view;
        bool loaded = false;
        connect(&view, &QWebEngineView::loadFinished, this, [&loaded](bool ok) { loaded = ok; });
        view.load(QUrl::fromLocalFile(file));
        view.show();
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 60000);

        auto run = [&view](const QString &js) -> QVariant {
            QVariant result;
            bool answered = false;
            view.page()->runJavaScript(js, [&](const QVariant &v) {
                result = v;
                answered = true;
            });
            // No answer leaves the result invalid, which every check below refuses.
            QTest::qWaitFor([&answered] { return answered; }, 30000);
            return result;
        };
        QCOMPARE(run(QStringLiteral("document.getElementById('melodi0').checked")).toBool(), true);
        run(QStringLiteral("afspil(1,'melodi1'); 1"));
        const QString src = run(QStringLiteral("document.getElementById('afspiller').src")).toString();
        QCOMPARE(src, QUrl::fromLocalFile(base).toString(QUrl::FullyEncoded) + secondUrl);
        QCOMPARE(run(QStringLiteral("document.getElementById('melodi1').checked")).toBool(), true);
        QCOMPARE(run(QStringLiteral("document.getElementById('melodi0').checked")).toBool(), false);
#endif
    }
};

QTEST_MAIN(TstAfspilningsviewer)
#include "tst_afspilningsviewer.moc"
