// The folder model and the list: size texts, classification, unique names,
// listing order, history, selection and the tree-widget binding.
#include "filebox/treeliste.h"
#include "filboks_test.h"

#include <QSignalSpy>
#include <QTreeWidget>

using namespace taglund;
using namespace taglund::test;

// Qt Test runs each private slot as a test function, and a slot ending in _data supplies the rows
// for the slot of the same name without that suffix.
class TstListing : public QObject {
    Q_OBJECT
private slots:
    // initTestCase runs before every other slot, so the Danish default locale is already set when
    // the size rows below are checked; their expected texts use comma decimals and dot thousands
    // groups.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }

    // The full text gives the rounded size in the largest fitting unit plus the exact byte count.
    // The short text gives only the rounded part. For example, 1536 / 1024 = 1.5, which gives
    // "1,50 KB".
    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("kort");
        QTest::newRow("0") << qint64(0) << "0 bytes (0 bytes)" << "0 bytes";
        QTest::newRow("512") << qint64(512) << "512 bytes (512 bytes)" << "512 bytes";
        // Rows 999 and 1000 put the switch from bytes to KB at 1000, not at 1024. So 1000 / 1024 ≈
        // 0.977 is shown rounded to two decimals as "0,98 KB".
        QTest::newRow("999") << qint64(999) << "999 bytes (999 bytes)" << "999 bytes";
        QTest::newRow("1000 by digits") << qint64(1000) << "0,98 KB (1.000 bytes)" << "0,98 KB";
        QTest::newRow("1536") << qint64(1536) << "1,50 KB (1.536 bytes)" << "1,50 KB";
        // 5 000 000 000 / 1024³ ≈ 4.657, which rounds to "4,66 GB". The bracketed exact count is
        // grouped by dots in threes.
        QTest::newRow("5 GB") << qint64(5000000000) << "4,66 GB (5.000.000.000 bytes)" << "4,66 GB";
        // 1 099 511 627 776 is 1024⁴. The full text reaches TB, but the expected short text stops
        // at GB and shows 1024 of them.
        QTest::newRow("13 digits") << qint64(1099511627776) << "1,00 TB (1.099.511.627.776 bytes)" << "1.024,00 GB";
    }
    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, full);
        QFETCH(QString, kort);
        QCOMPARE(TGrundMetoder::getSizeTekst(bytes), full);
        QCOMPARE(TGrundMetoder::getKortSizeTekst(bytes), kort);
    }

    void classification_data()
    {
        QTest::addColumn<QString>("ext");
        // Each row expects the exact set of letters the five predicates produce, in the fixed
        // order B, M, V, E, T.
        QTest::addColumn<QString>("sets");   // B billed, M musik, V video, E egnet, T tekst
        QTest::addColumn<int>("image");
        // ".HTML" and ".JpG" are classified like their lower-case forms, so matching must ignore
        // case.
        QTest::newRow("upper html") << ".HTML" << "T" << 23;
        QTest::newRow("mixed jpg") << ".JpG" << "B" << 3;
        QTest::newRow("txt") << ".txt" << "ET" << 6;
        QTest::newRow("rtf") << ".rtf" << "ET" << 20;
        QTest::newRow("ps1") << ".ps1" << "T" << 26;
        QTest::newRow("mp3") << ".mp3" << "M" << 4;
        QTest::newRow("m4v") << ".m4v" << "V" << 8;
        // ".htm" and ".jpeg" fall in no set and get index 2, although ".html" and ".jpg" are
        // classified. The expectations pin whole extensions, not prefixes.
        QTest::newRow("htm none") << ".htm" << "" << 2;
        QTest::newRow("jpeg none") << ".jpeg" << "" << 2;
        QTest::newRow("wav none") << ".wav" << "" << 13;
        // An empty extension matches no set and gets index 2, the same index as the unmatched
        // extensions above.
        QTest::newRow("no extension") << "" << "" << 2;
    }
    void classification()
    {
        QFETCH(QString, ext);
        QFETCH(QString, sets);
        QFETCH(int, image);
        // The letters are appended in the same order as the sets column, so a plain string compare
        // checks membership without any sorting.
        QString got;
        if (TGrundMetoder::erDetEnBilledfil(ext)) got += u'B';
        if (TGrundMetoder::erDetEnMusikfil(ext)) got += u'M';
        if (TGrundMetoder::erDetEnVideofil(ext)) got += u'V';
        if (TGrundMetoder::erDetEnEgnetFil(ext)) got += u'E';
        if (TGrundMetoder::erDetEnTekstfil(ext)) got += u'T';
        QCOMPARE(got, sets);
        // billedIndeks takes a whole file name rather than an extension, so "navn" is put in front
        // of each extension. With the empty extension it gets a name with no dot at all.
        QCOMPARE(TMakeStrukturer::billedIndeks(QStringLiteral("navn") + ext), image);
    }

    void uniqueNames_data()
    {
        QTest::addColumn<QStringList>("tree");
        // Each row's tree is built fresh in its own temporary folder, and the name is resolved
        // inside that folder.
        QTest::addColumn<QString>("kind");   // mappe, fil, element
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free folder") << QStringList{} << "mappe" << "X" << "" << "X";
        // X, X (1) and X (2) already exist, so the counter climbs until it reaches the first free
        // suffix, (3).
        QTest::newRow("X to X (3)") << QStringList{"X/", "X (1)/", "X (2)/"} << "mappe" << "X" << "" << "X (3)";
        // A plain file called X does not block a folder of that name in the expected result.
        QTest::newRow("folder ignores files") << QStringList{"X"} << "mappe" << "X" << "" << "X";
        // The word goes before the last extension only. "a.b.txt" splits into "a.b" and ".txt",
        // giving "a.b Kopi (1).txt". The counter starts at (1) even though the word alone would
        // already make the name unique.
        QTest::newRow("Kopi keeps extension") << QStringList{"a.b.txt"} << "fil" << "a.b.txt" << " Kopi" << "a.b Kopi (1).txt";
        QTest::newRow("brev (1)") << QStringList{"brev.txt"} << "fil" << "brev.txt" << "" << "brev (1).txt";
        // "brev Kopi (1).txt" is taken, so the next counter, (2), is expected.
        QTest::newRow("next free") << QStringList{"brev.txt", "brev Kopi (1).txt"} << "fil" << "brev.txt" << " Kopi" << "brev Kopi (2).txt";
        // An existing "Brev.txt" does not clash with "brev.txt", so the uniqueness check compares
        // names with case.
        QTest::newRow("case differs") << QStringList{"Brev.txt"} << "fil" << "brev.txt" << "" << "brev.txt";
        // makeUniqueElement counts a plain file "Ny mappe" as taken, unlike the folder variant in
        // the "folder ignores files" row.
        QTest::newRow("element counts files") << QStringList{"Ny mappe"} << "element" << "Ny mappe" << "" << "Ny mappe (1)";
    }
    void uniqueNames()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, word);
        QFETCH(QString, expected);
        // The QTemporaryDir and everything built in it are removed when it goes out of scope at
        // the end of each row.
        QTemporaryDir dir;
        makeTree(dir.path(), tree);
        const QString p = dir.path() + u'/' + name;
        // All three variants take and return a full path, so the expected value is also built as a
        // full path.
        const QString got = kind == QLatin1String("mappe") ? TGrundMetoder::makeUniqueMappe(p, word)
                            : kind == QLatin1String("fil") ? TGrundMetoder::makeUniqueFil(p, word)
                                                           : TGrundMetoder::makeUniqueElement(p);
        QCOMPARE(got, dir.path() + u'/' + expected);
    }

    void lastDirectory_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("last");
        // The root keeps its separator rather than becoming an empty name.
        QTest::newRow("root") << "/" << "/";
        QTest::newRow("nested") << "/home/data/Web" << "Web";
        // With no separator, the whole input comes back unchanged.
        QTest::newRow("no separator") << "Web" << "Web";
        QTest::newRow("mount point") << "/media/anna/USB" << "USB";
    }
    void lastDirectory()
    {
        QFETCH(QString, path);
        QFETCH(QString, last);
        QCOMPARE(TGrundMetoder::getLastDirectory(path), last);
    }

    // Folders first, then files, each by name ignoring case; hidden names
    // never; a link to a folder as a folder, a broken link as a file.
    void listing_data()
    {
        // Tree entries use makeTree's notation: "name/" is a folder, "a->b" is a link and a bare
        // name is a file. The listed column gives the expected row texts in list order.
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("filnavn");
        // "A" comes before "b" because sorting ignores case. When only folders are listed, nothing
        // is selected and no file name is set.
        QTest::newRow("folders only, nothing selected") << QStringList{"b/", "A/"} << QStringList{"A", "b"} << "" << "";
        QTest::newRow("folder and file: folder selected")
            << QStringList{"z.txt", "m/"} << QStringList{"m", "z.txt"} << "m" << "";
        // Names that differ only by case are expected in the order A.txt, a.txt. The first file
        // row becomes both the selection and funk.Filnavn.
        QTest::newRow("files only: first file") << QStringList{"b.txt", "a.txt", "A.txt"}
                                                << QStringList{"A.txt", "a.txt", "b.txt"} << "A.txt" << "A.txt";
        QTest::newRow("hidden skipped") << QStringList{".skjult/", ".profil", "synlig.txt"}
                                        << QStringList{"synlig.txt"} << "synlig.txt" << "synlig.txt";
        // "til" links to a folder, so it is listed among the folders after "mappe". "brudt" points
        // at nothing, so it sorts among the files before "fil.txt".
        QTest::newRow("links") << QStringList{"mappe/", "til->mappe", "brudt->intet", "fil.txt"}
                               << QStringList{"mappe", "til", "brudt", "fil.txt"} << "mappe" << "";
        QTest::newRow("empty") << QStringList{} << QStringList{} << "" << "";
    }
    void listing()
    {
        QFETCH(QStringList, tree);
        QFETCH(QStringList, listed);
        QFETCH(QString, selected);
        QFETCH(QString, filnavn);
        Filboks fb;
        makeTree(fb.root, tree);
        // The spy is created after the tree is built and before vis, so it counts only the change
        // signal this single listing emits.
        QSignalSpy changes(&fb.funk, &TVarProp::onDirectoryChange);
        // An empty name shows fb.root itself, which is why Bibmappe and the signal's third
        // argument are both compared to fb.root.
        fb.vis(QString());
        QCOMPARE(fb.texts(), listed);
        // selected() is negative when no row is selected; that case is compared as an empty text.
        const int sel = fb.liste.selected();
        QCOMPARE(sel < 0 ? QString() : fb.liste.text(sel), selected);
        QCOMPARE(fb.funk.Filnavn, filnavn.isEmpty() ? QString() : fb.path(filnavn));
        QCOMPARE(fb.funk.Bibmappe, fb.root);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(2).toString(), fb.root);
        int folders = 0;
        // A folder row's record names the folder itself and has no file name. A file row names the
        // shown folder and the file's full path.
        for (int i = 0; i < fb.liste.count(); ++i) {
            const StrukturRec r = fb.liste.rec(i);
            QCOMPARE(r.mappe, r.erMappe() ? fb.path(fb.liste.text(i)) : fb.root);
            QCOMPARE(r.filnavn, r.erMappe() ? QString() : fb.path(fb.liste.text(i)));
            folders += r.erMappe() ? 1 : 0;
        }
        // The folder and file counts held in funk must add up to the row count.
        QCOMPARE(fb.funk.antalGrundmapper, folders);
        QCOMPARE(fb.funk.antalGrundfiler, fb.liste.count() - folders);
    }

    // Steps: "vis X" shows a folder by entering it, "slet X" removes it
    // outside the program, "tilbage", "frem", "først", "sidst" move in the history.
    void history_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("shown");
        // The digits come from the first and last arguments of the most recent historyButtons
        // emission. The two middle arguments are ignored.
        QTest::addColumn<QString>("buttons");   // first/back, forward/last as 0/1
        // The cursor at the end of three entries enables first/back but not forward/last, which
        // gives "10".
        QTest::newRow("three shown") << QStringList{"vis A", "vis B", "vis C"} << QStringList{"A", "B", "C"} << 2 << "C" << "10";
        QTest::newRow("back twice") << QStringList{"vis A", "vis B", "vis C", "tilbage", "tilbage"}
                                    << QStringList{"A", "B", "C"} << 0 << "A" << "01";
        QTest::newRow("back at start stays") << QStringList{"vis A", "tilbage"} << QStringList{"A"} << 0 << "A" << "00";
        // B is removed on disk while C is shown. Going back then skips B, drops it from the
        // history, and lands on A at index 0.
        QTest::newRow("vanished folder dropped") << QStringList{"vis A", "vis B", "vis C", "slet B", "tilbage"}
                                                 << QStringList{"A", "C"} << 0 << "A" << "01";
        // After going back to A, showing D appends it after B. The entries ahead of the cursor are
        // kept rather than cut off.
        QTest::newRow("never cut") << QStringList{"vis A", "vis B", "tilbage", "vis D"}
                                   << QStringList{"A", "B", "D"} << 2 << "D" << "10";
        QTest::newRow("first and last") << QStringList{"vis A", "vis B", "vis C", "først", "frem", "sidst"}
                                        << QStringList{"A", "B", "C"} << 2 << "C" << "10";
        // With A gone, "først" lands on B, which becomes index 0 once A is dropped.
        QTest::newRow("first skips vanished") << QStringList{"vis A", "vis B", "vis C", "slet A", "først"}
                                              << QStringList{"B", "C"} << 0 << "B" << "01";
        // The cursor sits on A when C is removed. "sidst" then stops at B, the last entry that
        // still exists.
        QTest::newRow("last skips vanished") << QStringList{"vis A", "vis B", "vis C", "tilbage", "tilbage", "slet C", "sidst"}
                                             << QStringList{"A", "B"} << 1 << "B" << "10";
        // Showing a folder already in the history adds a second entry instead of jumping back to
        // the first one.
        QTest::newRow("same folder again is a new entry") << QStringList{"vis A", "vis B", "vis A"}
                                                          << QStringList{"A", "B", "A"} << 2 << "A" << "10";
    }
    void history()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, history);
        QFETCH(int, cursor);
        QFETCH(QString, shown);
        QFETCH(QString, buttons);
        Filboks fb;
        makeTree(fb.root, {"A/", "B/", "C/", "D/"});
        QString lastButtons;
        // The lambda keeps only the last emission, so the check describes the button state after
        // the final step.
        connect(&fb.funk, &TVarProp::historyButtons, this, [&](bool first, bool, bool, bool last) {
            lastButtons = QString::number(int(first)) + QString::number(int(last));
        });
        for (const QString &s : steps) {
            // section(' ', 1) returns everything after the first space; for the bare history
            // commands it is empty.
            const QString arg = s.section(u' ', 1);
            if (s.startsWith(QLatin1String("vis ")))
                fb.vis(arg);
            else if (s.startsWith(QLatin1String("slet ")))
                QVERIFY(QDir(fb.path(arg)).removeRecursively());
            else if (s == QLatin1String("tilbage"))
                fb.funk.mappeTilbage();
            else if (s == QLatin1String("frem"))
                fb.funk.mappeFrem();
            else if (s == QStringLiteral("først"))
                fb.funk.mappeFirst();
            else if (s == QLatin1String("sidst"))
                fb.funk.mappeLast();
        }
        QStringList got;
        // Only the last path component of each entry is compared, since every folder sits directly
        // under fb.root.
        for (const QString &p : fb.funk.historik())
            got << QFileInfo(p).fileName();
        QCOMPARE(got, history);
        QCOMPARE(fb.funk.historikIndex(), cursor);
        QCOMPARE(fb.funk.Grundmappe, fb.path(shown));
        QCOMPARE(lastButtons, buttons);
    }

    void sameFolderWithoutReloadChangesNothing()
    {
        Filboks fb;
        // "A" and "a" are two separate folders here, so the case-sensitive comparison below has
        // something to tell apart.
        makeTree(fb.root, {"A/", "a/x.txt"});
        fb.vis(QStringLiteral("A"));
        QSignalSpy changes(&fb.funk, &TVarProp::onDirectoryChange);
        // Showing the folder already shown, with false as the third argument, must emit no change
        // signal and must not add a history entry.
        fb.funk.makeStruktur2(fb.path(QStringLiteral("A")), true, false);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(fb.funk.historik().size(), 1);
        // A name that differs by case is another folder here.
        fb.funk.makeStruktur2(fb.path(QStringLiteral("a")), true, false);
        QCOMPARE(fb.funk.Grundmappe, fb.path(QStringLiteral("a")));
        // OldGrundmappe keeps the folder shown before the latest switch.
        QCOMPARE(fb.funk.OldGrundmappe, fb.path(QStringLiteral("A")));
        // A folder that does not exist is never shown.
        fb.funk.makeStruktur2(fb.path(QStringLiteral("findes ikke")), true, true);
        // The failed attempt leaves the previously shown folder in place.
        QCOMPARE(fb.funk.Grundmappe, fb.path(QStringLiteral("a")));
    }

    void selectionBookkeeping()
    {
        Filboks fb;
        makeTree(fb.root, {"sub/", "a.txt", "b.txt"});
        fb.vis(QString());
        // vaelg selects the rows with these texts and reports whether it could.
        QVERIFY(fb.vaelg({"sub"}));
        // A selection of only a folder points Bibmappe at that folder and leaves Filnavn empty.
        // getSelectedMappe still gives the shown folder.
        QCOMPARE(fb.funk.Bibmappe, fb.path("sub"));
        QVERIFY(fb.funk.Filnavn.isEmpty());
        QVERIFY(fb.funk.IsSelectedDirectory());
        QCOMPARE(fb.funk.getSelectedMappe(), fb.root);
        // Once a file is part of the selection, Filnavn names the file and Bibmappe falls back to
        // the shown folder.
        QVERIFY(fb.vaelg({"sub", "b.txt"}));
        QCOMPARE(fb.funk.Filnavn, fb.path("b.txt"));
        QCOMPARE(fb.funk.Bibmappe, fb.root);
        QVERIFY(fb.vaelg({}));
        // With nothing selected there is nothing to copy, and Bibmappe stays on the shown folder.
        QVERIFY(!fb.funk.canCopy());
        QCOMPARE(fb.funk.Bibmappe, fb.root);
        // selectFile takes a full path and leaves exactly that one row selected.
        fb.funk.selectFile(fb.path("a.txt"));
        QCOMPARE(fb.liste.selectedCount(), 1);
        QCOMPARE(fb.liste.text(fb.liste.selected()), QStringLiteral("a.txt"));
        // Over a file entry: the shown folder, and the entry is selected.
        QCOMPARE(fb.funk.getFocusFilDirectory(3, 2 * TListeModel::rowHeight + 5), fb.root);
        QCOMPARE(fb.liste.text(fb.liste.selected()), QStringLiteral("b.txt"));
        // y = 5 hits row 0, the folder sub. The result is that folder itself, and Bibmappe follows
        // the selection.
        QCOMPARE(fb.funk.getFocusFilDirectory(3, 5), fb.path("sub"));
        QCOMPARE(fb.funk.Bibmappe, fb.path("sub"));
        // Over empty space: the shown folder; the selection stays.
        QCOMPARE(fb.funk.getFocusFilDirectory(3, 50 * TListeModel::rowHeight), fb.root);
        QCOMPARE(fb.liste.text(fb.liste.selected()), QStringLiteral("sub"));
    }

    void enteringFolders()
    {
        Filboks fb;
        makeTree(fb.root, {"sub/inde.txt", "gone/"});
        fb.vis(QString());
        QVERIFY(fb.vaelg({"sub"}));
        // udfoldFilDirectory enters the selected folder, which adds a second history entry.
        fb.funk.udfoldFilDirectory();
        QCOMPARE(fb.funk.Grundmappe, fb.path("sub"));
        QCOMPARE(fb.funk.historik().size(), 2);
        fb.funk.mappeTilbage();
        QVERIFY(fb.vaelg({"gone"}));
        // The folder is removed after it has been selected, so entering it must find it missing.
        QVERIFY(QDir(fb.path("gone")).removeRecursively());
        fb.funk.udfoldFilDirectory();
        // The message text holds a literal carriage return between its two sentences.
        QCOMPARE(fb.script.messages,
                 QStringList{QStringLiteral("Mappen eller drevet eksisterer ikke.\rStrukturene vil blive genindlæst.")});
        // After the reload announced in the message, the box shows whatever foersteDrev returns.
        QCOMPARE(fb.funk.Grundmappe, fb.funk.foersteDrev());
    }

    void selectionCommands_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("after");
        // Going by the row names, action 1 selects all, 2 selects none and 3 inverts the
        // selection.
        QTest::newRow("all") << QStringList{"a"} << 1 << QStringList{"a", "b", "c"};
        QTest::newRow("none") << QStringList{"a", "b"} << 2 << QStringList{};
        QTest::newRow("invert") << QStringList{"a"} << 3 << QStringList{"b", "c"};
        // Inverting a full selection leaves nothing selected.
        QTest::newRow("invert all selected") << QStringList{"a", "b", "c"} << 3 << QStringList{};
    }
    void selectionCommands()
    {
        QFETCH(QStringList, before);
        QFETCH(int, action);
        QFETCH(QStringList, after);
        Filboks fb;
        // Three empty files, so every row is a file row and the list order is a, b, c.
        makeTree(fb.root, {"a", "b", "c"});
        fb.vis(QString());
        QVERIFY(fb.vaelg(before));
        fb.funk.SelectMapperFiler(action);
        QStringList got;
        // Selected texts are collected in list order, which is the order the after column uses.
        for (int i = 0; i < fb.liste.count(); ++i)
            if (fb.liste.isSelected(i))
                got << fb.liste.text(i);
        QCOMPARE(got, after);
    }

    // The user's folders come from the user-directories file; a role this
    // system lacks, or a folder that is missing, fails with its own text.
    void specialFolders_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("expected");   // below the home folder; "" fails
        QTest::addColumn<QString>("message");
        // The documents folder comes from its XDG_DOCUMENTS_DIR line, which names "Dokumenter".
        QTest::newRow("documents named") << "dokumenter" << "Dokumenter" << "";
        // The config file has no desktop line, so the expected folder is "Desktop" under home.
        QTest::newRow("desktop default") << "skrivebord" << "Desktop" << "";
        // The pictures line names "Billeder", but that folder is never created, so the call
        // returns an empty string and the message explains why.
        QTest::newRow("pictures missing") << "billeder" << "" << "Kunne ikke finde billedmappen.";
        QTest::newRow("favourites lacking") << "favoritter" << "" << "Kunne ikke finde favoritmappen.";
        QTest::newRow("shared videos lacking") << "delte videoer" << "" << "Kunne ikke finde videomappen for alle brugere.";
        QTest::newRow("application data") << "appdata" << ".local/share" << "";
        // An expected value that starts with "/" is taken as an absolute path, as opposed to one
        // below home.
        QTest::newRow("downloads fall back to the root") << "overførsler" << "/" << "";
        QTest::newRow("contacts") << "kontakter" << "Contacts" << "";
    }
    void specialFolders()
    {
        QFETCH(QString, role);
        QFETCH(QString, expected);
        QFETCH(QString, message);
        Filboks fb;
        // ScopedEnv points XDG_CONFIG_HOME at the fixture's home for this row only, so
        // user-dirs.dirs is read from the tree built just below.
        ScopedEnv config("XDG_CONFIG_HOME", fb.home + QStringLiteral("/.config"));
        // Everything after "=" becomes the file's content: two XDG lines written with "$HOME"
        // literally.
        makeTree(fb.home, {".config/user-dirs.dirs=XDG_DOCUMENTS_DIR=\"$HOME/Dokumenter\"\n"
                           "XDG_PICTURES_DIR=\"$HOME/Billeder\"\n",
                           "Dokumenter/", "Desktop/", "Contacts/"});
        QString got;
        if (role == QStringLiteral("dokumenter")) got = fb.funk.GetMyDocuments();
        else if (role == QStringLiteral("skrivebord")) got = fb.funk.GetMyDesktop();
        else if (role == QStringLiteral("billeder")) got = fb.funk.GetMyPictures();
        else if (role == QStringLiteral("favoritter")) got = fb.funk.GetMyFavorit();
        else if (role == QStringLiteral("delte videoer")) got = fb.funk.GetCommonVideo();
        else if (role == QStringLiteral("appdata")) got = fb.funk.GetMyApp();
        else if (role == QStringLiteral("overførsler")) got = fb.funk.GetMyDownLoad(QStringLiteral("home"));
        else if (role == QStringLiteral("kontakter")) got = fb.funk.GetMyKontakter(QStringLiteral("home"));
        // An empty expected value means failure, which is a null QString. Otherwise the value is
        // absolute or relative to fb.home.
        const QString want = expected.isEmpty() ? QString()
                             : expected.startsWith(u'/') ? expected
                                                         : fb.home + u'/' + expected;
        QCOMPARE(got, want);
        QCOMPARE(fb.script.messages, message.isEmpty() ? QStringList{} : QStringList{message});
    }

    // The window's list: the same engine over a real tree widget.
    void treeWidgetBinding()
    {
        Filboks fb;
        makeTree(fb.root, {"sub/", "a.html", "b.txt"});
        QTreeWidget tree;
        // TTreeListe wraps the QTreeWidget so the same list interface used by fb.liste drives a
        // real widget.
        TTreeListe liste(&tree);
        // The provider returns an empty icon for every index, so the stored index is checked
        // through liste.image rather than through the icon.
        liste.setIconProvider([](int image) { return image == 1 ? QIcon() : QIcon(); });
        // Struktur2 is pointed at the widget-backed list, so the listing below fills the
        // QTreeWidget instead of fb.liste.
        fb.funk.Struktur2 = &liste;
        fb.funk.makeStruktur2(fb.root, true, true);
        QCOMPARE(tree.topLevelItemCount(), 3);
        QCOMPARE(tree.topLevelItem(1)->text(0), QStringLiteral("a.html"));
        // The image index matches the one ".HTML" gets in the classification rows.
        QCOMPARE(liste.image(1), 23);
        QCOMPARE(liste.rec(2).filnavn, fb.path("b.txt"));
        // As in the folder-and-file listing row, the folder "sub" in row 0 comes up selected.
        QVERIFY(liste.isSelected(0));
        // The selection is changed on the widget alone, so infoStruktur2 has to read it back from
        // the widget to update Filnavn.
        tree.clearSelection();
        tree.topLevelItem(2)->setSelected(true);
        // NoUpdate makes b.txt the current item without touching the selection set by the line
        // above.
        tree.setCurrentItem(tree.topLevelItem(2), 0, QItemSelectionModel::NoUpdate);
        fb.funk.infoStruktur2();
        QCOMPARE(fb.funk.Filnavn, fb.path("b.txt"));
        QCOMPARE(fb.funk.CopyElementer(), 1);
        // copyListe2 gives the registered entries as bare names.
        QCOMPARE(fb.funk.copyListe2(), QStringList{"b.txt"});
    }

    // A folder given by a relative path is held by its absolute path, and
    // showing folders never moves the process's working folder: what the
    // box does later acts on the folder shown, wherever the process stands.
    void relativeFolderIsHeldWhole_data()
    {
        QTest::addColumn<QString>("given");
        QTest::newRow("plain") << "web";
        QTest::newRow("with dot") << "./web";
        QTest::newRow("trailing separator") << "web/";
        // "web/sub/.." has to resolve to the same folder as "web".
        QTest::newRow("up and down") << "web/sub/..";
    }
    void relativeFolderIsHeldWhole()
    {
        QFETCH(QString, given);
        Filboks fb;
        makeTree(fb.root, {"web/a.txt=A", "web/sub/", "andet/a.txt=andet"});
        // The test moves the process's working folder, so the original is saved to be restored
        // later.
        const QString cwd = QDir::currentPath();
        // Relative names are now resolved under fb.root, so "web" means fb.root/web.
        QDir::setCurrent(fb.root);
        fb.funk.makeStruktur2(given, true, true);
        QCOMPARE(QDir::currentPath(), fb.root);
        // "andet" also holds an a.txt. If the box acted on relative paths, the delete and the new
        // folder below would land here.
        QDir::setCurrent(fb.path("andet"));
        QCOMPARE(fb.funk.Grundmappe, fb.path("web"));
        QVERIFY(fb.vaelg({"a.txt"}));
        QCOMPARE(fb.funk.Filnavn, fb.path("web/a.txt"));
        // "Ja" is queued to answer the delete question.
        fb.svar(QStringLiteral("Ja"));
        // false is the argument the operations test uses for "slet permanent".
        const int deleted = fb.funk.DeleteElementer(false);
        QVERIFY(fb.funk.NyMappe(fb.funk.Grundmappe));
        // The working folder is restored before the comparisons, because a failing QCOMPARE
        // returns from the function and would leave the process inside the temporary tree.
        QDir::setCurrent(cwd);
        QCOMPARE(deleted, 1);
        // a.txt is gone from web, and the new folder sits beside sub. andet's file is untouched.
        QCOMPARE(snapshot(fb.path("web")), (QStringList{"Ny mappe/", "sub/"}));
        QCOMPARE(snapshot(fb.path("andet")), QStringList{"a.txt=andet"});
    }
};

// QTEST_MAIN supplies main, creates the application object and runs every slot of TstListing.
QTEST_MAIN(TstListing)
#include "tst_listing.moc"
