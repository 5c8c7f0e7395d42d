// Recovery copies that must not overwrite, lose or show anything: a file
// changed since its copy, a copy's line ends and separators, two copies of
// one file, a folder whose index cannot be read, and who may read the
// copies. Each case leaves files on disk as a program that died does, and
// restores them through the engine and "Gendan dokumenter" as a user does.
#include "core/recovery/gendanindeks.h"
#include "core/recovery/gendanlager.h"
#include "core/recovery/gendanner.h"
#include "core/recovery/gendanskriver.h"
#include "core/text/paths.h"
#include "support/testhost.h"
#include "support/testsupport.h"
#include "tst_recoverysupport.h"
#include "ui/gendanform.h"
#include "ui/questions.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>

using namespace taglund;

namespace {

const TGendanIntervaller kHurtig{50, 300, 600};

struct Program {
    test::TestHost host;
    TGendanner *gendanner;
    Program() : gendanner(new TGendanner(&host, &host))
    {
        gendanner->setIntervaller(kHurtig);
        host.show();
    }
    Twinform *aabn(const QString &path) { return host.openwin(path); }
    void skriv(Twinform *w, const QString &tekst) { test::typeText(w->editorWidget(), tekst); }
    bool kopieret(Twinform *w)
    {
        if (!QTest::qWaitFor([&] { return !gendanner->venter(w); }, 5000))
            return false;
        gendanner->skriver()->vent();
        return true;
    }
};

QString gendanRod(const test::TempRoot &root)
{
    return root.file(QStringLiteral("Tester/gendan"));
}

// A session folder as a program that died leaves it: its lock names a
// process that no longer runs.
QString doedSession(const QString &rod, const QString &navn, const QList<QPair<TGendanPost, QByteArray>> &kopier)
{
    const QString mappe = joinPath(rod, navn);
    QDir().mkpath(mappe);
    QProcess p;
    p.start(QStringLiteral("true"));
    p.waitForStarted();
    const qint64 pid = p.processId();
    p.waitForFinished();
    test::writeAll(joinPath(mappe, QStringLiteral("laas")),
                   QByteArray::number(pid) + "\ntaglund\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    QList<TGendanPost> poster;
    for (auto [post, bytes] : kopier) {
        test::writeAll(joinPath(mappe, post.kopi), bytes);
        post.kopiStoerrelse = bytes.size();
        poster << post;
    }
    GendanIndeks::gem(joinPath(mappe, QString::fromLatin1(GendanIndeks::kFilnavn)), poster);
    return mappe;
}

// A copy of a named page taken while its file was as it is now.
TGendanPost kopiAf(const QString &kopi, const QString &original)
{
    TGendanPost p;
    p.kopi = kopi;
    p.original = original;
    p.caption = QStringLiteral("1. ") + fileNameOf(original);
    p.docExt = QStringLiteral(".html");
    p.tid = QDateTime::currentDateTimeUtc();
    p.stempelKendt = true;
    p.stempel = FileFacts::stampOf(original);
    return p;
}

// "Gendan dokumenter" as the user meets it: once it is on screen, `svar`
// looks at it and clicks.
void naarBoksenVises(std::function<void(ui::TGendanform *)> svar)
{
    auto *t = new QTimer;
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, t, [t, svar] {
        auto *box = qobject_cast<ui::TGendanform *>(QApplication::activeModalWidget());
        if (!box)
            return;
        t->stop();
        t->deleteLater();
        svar(box);
    });
    t->start();
}

void klik(ui::TGendanform *box, ui::TGendanSvar::Valg valg)
{
    QTest::mouseClick(box->knap(valg), Qt::LeftButton);
}

mode_t tilstand(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

} // namespace

Q_DECLARE_METATYPE(taglund::LineEnd)

class TestRecoverySafety : public QObject {
    Q_OBJECT
private slots:
    // What a restore needs beyond the text survives the index; an index an
    // older program wrote gives the copies none of it.
    void indexAdditions_data()
    {
        QTest::addColumn<LineEnd>("ende");
        QTest::addColumn<bool>("laest");
        QTest::addColumn<QString>("erklaering");
        QTest::addColumn<bool>("stempel");
        QTest::newRow("LF, utf-8 read, stamp") << LineEnd::Lf << true << "utf-8" << true;
        QTest::newRow("CR, read without declaration") << LineEnd::Cr << true << "" << true;
        QTest::newRow("new document") << LineEnd::CrLf << false << "" << false;
        QTest::newRow("odd declaration") << LineEnd::Lf << true << "x%0A\ny" << true;
    }
    void indexAdditions()
    {
        QFETCH(LineEnd, ende);
        QFETCH(bool, laest);
        QFETCH(QString, erklaering);
        QFETCH(bool, stempel);
        test::TempRoot root;
        TGendanPost a = kopiAf(QStringLiteral("k1.html"), root.file(QStringLiteral("a.html")));
        a.lineEnd = ende;
        a.harErklaering = laest;
        a.laestErklaering = erklaering;
        a.stempelKendt = stempel;
        a.stempel = stempel ? FileFacts::Stamp{true, 12, 1700000000123456789, 42, 7} : FileFacts::Stamp{};
        a.tid = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        TGendanPost b = a;
        b.kopi = QStringLiteral("k2.html");
        b.lineEnd = LineEnd::CrLf;
        const QString sti = root.file(QStringLiteral("indeks.txt"));
        QVERIFY(GendanIndeks::gem(sti, {a, b}));
        QList<TGendanPost> laest2;
        bool skade = true;
        QVERIFY(GendanIndeks::hent(sti, laest2, &skade));
        QVERIFY(!skade);
        QCOMPARE(laest2.size(), 2);
        QVERIFY(laest2[0] == a);
        QVERIFY(laest2[1] == b);
        // Without the additions, as an older program wrote it.
        QStringList l = GendanIndeks::linjer({a, b});
        l = l.mid(0, l.indexOf(QStringLiteral("Tillæg 1")));
        const QList<TGendanPost> gamle = GendanIndeks::laes(l, &skade);
        QVERIFY(!skade);
        QCOMPARE(gamle.size(), 2);
        QVERIFY(!gamle[0].stempelKendt && !gamle[0].harErklaering);
        QCOMPARE(gamle[0].lineEnd, LineEnd::CrLf);
        QCOMPARE(gamle[0].original, a.original);
    }

    // A copy of a file another program changed after the copy is not ticked,
    // is named in the box, and when restored still asks before the save
    // overwrites the other program's text.
    void changedFileIsNotOverwrittenUnasked_data()
    {
        QTest::addColumn<bool>("aendret");
        QTest::newRow("file as it was") << false;
        QTest::newRow("file changed since the copy") << true;
    }
    void changedFileIsNotOverwrittenUnasked()
    {
        QFETCH(bool, aendret);
        test::TempRoot root;
        ui::Script script;
        ui::setScript(&script);
        const QString side = root.file(QStringLiteral("side.html"));
        test::writeAll(side, "<p>gl\xE6" "de</p>\r\n");
        QString forventet;
        {
            Program a;
            Twinform *w = a.aabn(side);
            a.skriv(w, QStringLiteral("ny "));
            QVERIFY(a.kopieret(w));
            forventet = w->text().Text();
        }
        const QByteArray deres = "<p>andet program</p>\r\n";
        if (aendret) {
            QThread::msleep(30);
            test::writeAll(side, deres);
        }
        Program b;
        bool vist = false;
        naarBoksenVises([&](ui::TGendanform *box) {
            vist = true;
            QTreeWidgetItem *raekke = box->liste()->topLevelItem(0);
            QCOMPARE(raekke->checkState(0), aendret ? Qt::Unchecked : Qt::Checked);
            auto *navngivet = box->findChild<QLabel *>(QStringLiteral("fravalgt"));
            QCOMPARE(navngivet != nullptr, aendret);
            if (aendret) {
                QVERIFY(navngivet->text().startsWith(QStringLiteral("side.html er ændret")));
                QVERIFY(!box->knap(ui::TGendanSvar::Valg::Gendan)->isEnabled());
                raekke->setCheckState(0, Qt::Checked);   // the user wants it all the same
            }
            klik(box, ui::TGendanSvar::Valg::Gendan);
        });
        QCOMPARE(b.gendanner->tilbydGendannelse(), 1);
        QVERIFY(vist);
        Twinform *w = b.host.documents()->findByPath(side);
        QVERIFY(w);
        QCOMPARE(w->text().Text(), forventet);
        if (aendret) {
            script.answers = {ui::Answer::Nej};
            QVERIFY(!b.host.documents()->Gem(w));
            QCOMPARE(script.asked, QStringList{QStringLiteral("Filen side.html er ændret af et andet program, efter at den "
                                                              "blev hentet.\nSkal den overskrives?")});
            QCOMPARE(test::readAll(side), deres);
            script.answers = {ui::Answer::Ja};
        }
        QVERIFY(b.host.documents()->Gem(w));
        QCOMPARE(script.asked.size(), aendret ? 2 : 0);
        QCOMPARE(test::readAll(side), QByteArray("ny <p>gl\xE6" "de</p>\r\n"));
        ui::setScript(nullptr);
    }

    // A restored document is saved as the document would have been: its
    // line ends, its encoding and the separators its file held.
    void restoredCopyKeepsLineEndsAndSeparators_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF script, UTF-8 with a line separator")
            << "koer.sh" << QByteArray("#!/bin/sh\necho 'a\xE2\x80\xA8" "b'\n");
        QTest::newRow("CR line ends, Windows-1252") << "noter.txt" << QByteArray("en\r\xE6\rto\r");
        QTest::newRow("LF page declared windows-1252")
            << "side.html" << QByteArray("<meta charset=\"windows-1252\">\n<p>\xE6</p>\n");
        QTest::newRow("paragraph separator, CR LF") << "a.txt" << QByteArray("a\xE2\x80\xA9" "b\r\nc\r\n");
        QTest::newRow("UTF-8 with a mark, LF") << "b.css" << QByteArray("\xEF\xBB\xBFp { content: \"\xC3\xA6\" }\n");
    }
    void restoredCopyKeepsLineEndsAndSeparators()
    {
        QFETCH(QString, navn);
        QFETCH(QByteArray, bytes);
        test::TempRoot root;
        ui::Script script;
        ui::setScript(&script);
        const QString fil = root.file(navn);
        test::writeAll(fil, bytes);
        {
            Program a;
            Twinform *w = a.aabn(fil);
            QVERIFY(w);
            a.skriv(w, QStringLiteral("x"));
            QVERIFY(a.kopieret(w));
        }
        Program b;
        naarBoksenVises([](ui::TGendanform *box) { klik(box, ui::TGendanSvar::Valg::Gendan); });
        QCOMPARE(b.gendanner->tilbydGendannelse(), 1);
        Twinform *w = b.host.documents()->findByPath(fil);
        QVERIFY(w);
        QVERIFY(b.host.documents()->Gem(w));
        QCOMPARE(script.asked, QStringList());
        const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        QCOMPARE(test::readAll(fil), bytes.left(start) + "x" + bytes.mid(start));
        ui::setScript(nullptr);
    }

    // Two programs died with copies of one file: both are offered, the
    // second goes into a new document, and the old copies go only once
    // this program holds their texts.
    void twoCopiesOfOneFileAreBothKept()
    {
        test::TempRoot root;
        ui::Script script;
        ui::setScript(&script);
        const QString side = root.file(QStringLiteral("side.html"));
        test::writeAll(side, "<p>fil</p>");
        const QString foerste = doedSession(gendanRod(root), "a", {{kopiAf("k1.html", side), "\xEF\xBB\xBF" "første"}});
        const QString anden = doedSession(gendanRod(root), "b", {{kopiAf("k2.html", side), "\xEF\xBB\xBF" "anden"}});
        Program p;
        int raekker = 0;
        naarBoksenVises([&](ui::TGendanform *box) {
            raekker = box->liste()->topLevelItemCount();
            QCOMPARE(box->valgte(), QList<int>({0, 1}));
            klik(box, ui::TGendanSvar::Valg::Gendan);
        });
        QCOMPARE(p.gendanner->tilbydGendannelse(), 2);
        QCOMPARE(raekker, 2);
        const QList<Twinform *> vinduer = p.host.documents()->windows();
        QCOMPARE(vinduer.size(), 2);
        QCOMPARE(vinduer[0]->Filnavn, side);
        QCOMPARE(vinduer[0]->text().Text(), QStringLiteral("første"));
        QCOMPARE(vinduer[1]->Filnavn, QString());
        QCOMPARE(vinduer[1]->CapNavn, QStringLiteral("2. Dokument (.html)"));
        QCOMPARE(vinduer[1]->text().Text(), QStringLiteral("anden"));
        QVERIFY(vinduer[1]->text().Modified());
        QVERIFY(!QFileInfo::exists(foerste));
        QVERIFY(!QFileInfo::exists(anden));
        QList<TGendanPost> egne;
        QVERIFY(GendanIndeks::hent(joinPath(p.gendanner->sessionMappe(), QString::fromLatin1(GendanIndeks::kFilnavn)),
                                   egne));
        QCOMPARE(egne.size(), 2);
        // The file on disk is untouched until the user saves.
        QCOMPARE(test::readAll(side), QByteArray("<p>fil</p>"));
        ui::setScript(nullptr);
    }

    // Only a missing index means there is nothing to restore.
    void unreadableIndexKeepsItsFolder_data()
    {
        QTest::addColumn<QString>("hvad");
        QTest::addColumn<QString>("note");
        QTest::newRow("index is a folder") << "indeks-mappe" << "Oversigten over kopierne i";
        QTest::newRow("index is a pipe") << "indeks-pipe" << "Oversigten over kopierne i";
        QTest::newRow("only copy unreadable") << "kopi-mappe" << "Kopien af side.html kan ikke læses";
    }
    void unreadableIndexKeepsItsFolder()
    {
        QFETCH(QString, hvad);
        QFETCH(QString, note);
        test::TempRoot root;
        const QString side = root.file(QStringLiteral("side.html"));
        test::writeAll(side, "x");
        const QString mappe = doedSession(gendanRod(root), "d", {{kopiAf("k1.html", side), "\xEF\xBB\xBF" "tekst"}});
        const QString indeks = joinPath(mappe, QString::fromLatin1(GendanIndeks::kFilnavn));
        const QString kopi = joinPath(mappe, QStringLiteral("k1.html"));
        if (hvad == u"indeks-mappe") {
            QVERIFY(QFile::rename(indeks, joinPath(mappe, QStringLiteral("gemt.txt"))));
            QVERIFY(QDir().mkdir(indeks));
        } else if (hvad == u"indeks-pipe") {
            QVERIFY(QFile::rename(indeks, joinPath(mappe, QStringLiteral("gemt.txt"))));
            QVERIFY(::mkfifo(QFile::encodeName(indeks).constData(), 0600) == 0);
        } else {
            QVERIFY(QFile::remove(kopi));
            QVERIFY(QDir().mkdir(kopi));
        }
        // All but the dead program's lock, which is taken and let go.
        const auto indhold = [&] {
            QStringList l = QDir(mappe).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            l.removeAll(QStringLiteral("laas"));
            return l;
        };
        const QStringList foer = indhold();
        QVERIFY(foer.contains(QStringLiteral("k1.html")));
        Program p;
        QString noter;
        naarBoksenVises([&](ui::TGendanform *box) {
            noter = box->findChild<QPlainTextEdit *>()->toPlainText();
            klik(box, ui::TGendanSvar::Valg::Senere);
        });
        QCOMPARE(p.gendanner->tilbydGendannelse(), 0);
        QVERIFY2(noter.contains(note), qPrintable(noter));
        QCOMPARE(indhold(), foer);
        p.gendanner->afslutNormalt();
    }

    // Copies hold unsaved text: the user's folder, the recovery folders and
    // the copies are the user's alone, whatever the umask.
    void copiesAreTheUsersAlone()
    {
        test::TempRoot root;
        const mode_t foer = ::umask(022);
        {
            Program p;
            Twinform *w = p.host.openwin(QString(), QStringLiteral("*.html"));
            p.skriv(w, QStringLiteral("hemmeligt"));
            QVERIFY(p.kopieret(w));
            const QString session = p.gendanner->sessionMappe();
            QList<TGendanPost> poster;
            QVERIFY(GendanIndeks::hent(joinPath(session, QString::fromLatin1(GendanIndeks::kFilnavn)), poster));
            QCOMPARE(poster.size(), 1);
            QCOMPARE(tilstand(p.host.paths().brugerdir), mode_t(0700));
            QCOMPARE(tilstand(gendanRod(root)), mode_t(0700));
            QCOMPARE(tilstand(session), mode_t(0700));
            QCOMPARE(tilstand(joinPath(session, poster[0].kopi)), mode_t(0600));
            QCOMPARE(tilstand(joinPath(session, QString::fromLatin1(GendanIndeks::kFilnavn))), mode_t(0600));
            // A newer copy replaces the first and stays private.
            p.skriv(w, QStringLiteral(" mere"));
            QVERIFY(p.kopieret(w));
            QVERIFY(GendanIndeks::hent(joinPath(session, QString::fromLatin1(GendanIndeks::kFilnavn)), poster));
            QCOMPARE(tilstand(joinPath(session, poster.value(0).kopi)), mode_t(0600));
            p.gendanner->afslutNormalt();
        }
        ::umask(foer);
    }
};

QTEST_MAIN(TestRecoverySafety)
#include "tst_recoverysafety.moc"
