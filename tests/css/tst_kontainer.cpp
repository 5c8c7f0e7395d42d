// The container rule of "Css boksen" and its colour fields: field values in,
// the exact lines out.
#include "css/cssfarve.h"
#include "css/csskontainer.h"
#include "css/golden.h"

#include <QtTest>
#include <functional>

using namespace taglund;
using namespace taglund::test;

namespace {

// Selects which output of the container rule a case is checked against.
enum class Uddata { Valgte, Preview, Ramme, Tekst, Skygge };

// A golden case. Its name is both the row name and the golden file under kontainer/. felter
// changes a default record, and uddata picks which output to check.
struct Tilfaelde {
    const char *navn;
    std::function<void(TKontainerFelter &)> felter;
    Uddata uddata;
};

// Built once as a static and returned by reference, so golden_data and golden index the same list.
const std::vector<Tilfaelde> &tilfaelde()
{
    static const std::vector<Tilfaelde> t = {
        {"standard-valgte", [](TKontainerFelter &) {}, Uddata::Valgte},
        {"inset-boks",
         [](TKontainerFelter &f) {
             f.skyggeType = TKontainerFelter::InsetBoks;
             f.skyggeFarve = "#808080";
             f.lysSkyggeFarve = "#C0C0C0";
         },
         Uddata::Skygge},
        {"outset-uden-blur",
         [](TKontainerFelter &f) {
             f.skyggeType = TKontainerFelter::OutsetBoks;
             f.medBlur = false;
             f.skyggeFarve = "#808080";
             f.lysSkyggeFarve = "#C0C0C0";
         },
         Uddata::Skygge},
        {"tom-skyggeforskydning",
         [](TKontainerFelter &f) {
             // An empty horizontal offset and a blank vertical offset, so the golden file pins
             // down what the shadow line does with them.
             f.hShadow = "";
             f.vShadow = " ";
             f.skyggeType = TKontainerFelter::OutsetBoks;
         },
         Uddata::Skygge},
        {"ramme-none-med-radius", [](TKontainerFelter &f) { f.borderStyle = "none"; }, Uddata::Ramme},
        {"ramme-2px-solid", [](TKontainerFelter &f) { f.borderWidth = "2"; f.medRadius = false; }, Uddata::Ramme},
        {"tekst-uden-fontsize", [](TKontainerFelter &f) { f.color = "#000080"; }, Uddata::Tekst},
        {"tekst-justify-fontsize",
         [](TKontainerFelter &f) {
             f.justify = f.distribute = f.medFontSize = true;
         },
         Uddata::Tekst},
        {"alle-grupper-style-og-class",
         [](TKontainerFelter &f) {
             f.bokstype = f.ramme = f.baggrund = f.tekst = f.position = true;
             f.styleKode = f.classNavn = true;
             f.navn = "boks";
             f.positionValg = "absolute";
             f.medTop = true;
             f.top = "12";
             f.display = "Medtag ikke";
         },
         Uddata::Valgte},
        {"preview-navn-boks",
         [](TKontainerFelter &f) {
             f.navn = "boks";
             f.classNavn = f.styleKode = true;
         },
         Uddata::Preview},
        {"preset-1", [](TKontainerFelter &f) { CssKontainer::preset(f, 1); }, Uddata::Preview},
        {"preset-2", [](TKontainerFelter &f) { CssKontainer::preset(f, 2); }, Uddata::Preview},
        {"preset-3", [](TKontainerFelter &f) { CssKontainer::preset(f, 3); }, Uddata::Preview},
        {"preset-4", [](TKontainerFelter &f) { CssKontainer::preset(f, 4); }, Uddata::Preview},
        {"preset-5", [](TKontainerFelter &f) { CssKontainer::preset(f, 5); }, Uddata::Preview},
        {"preset-6", [](TKontainerFelter &f) { CssKontainer::preset(f, 6); }, Uddata::Preview},
    };
    return t;
}

// Maps a case to its lines. The shadow is a single string, so it is wrapped in a one-line list.
// The return after the switch covers a value outside the enum.
QStringList uddata(const TKontainerFelter &f, Uddata u)
{
    switch (u) {
    case Uddata::Valgte:
        return CssKontainer::udskrivValgte(f).lines;
    case Uddata::Preview:
        return CssKontainer::preview(f);
    case Uddata::Ramme:
        return CssKontainer::ramme(f);
    case Uddata::Tekst:
        return CssKontainer::tekst(f);
    case Uddata::Skygge:
        return {CssKontainer::boksskygge(f)};
    }
    return {};
}

} // namespace

class TestKontainer : public QObject {
    Q_OBJECT
private slots:
    void golden_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < tilfaelde().size(); ++i)
            QTest::newRow(tilfaelde()[i].navn) << int(i);
    }
    // Starts from a default record, applies the case and compares the result with
    // kontainer/<name>.txt. When regeneration is on, it writes that file and passes.
    void golden()
    {
        QFETCH(int, index);
        const Tilfaelde &t = tilfaelde()[size_t(index)];
        TKontainerFelter f;
        t.felter(f);
        QVERIFY(compareGolden(QStringLiteral("kontainer/") + t.navn, uddata(f, t.uddata)));
    }

    // A default record's last line has a break. With styleKode set, the rule is wrapped in <style>
    // and </style> and its last line is marked as having no break.
    void styleEndsWithoutBreak()
    {
        TKontainerFelter f;
        QVERIFY(!CssKontainer::udskrivValgte(f).lastWithoutBreak);
        f.styleKode = true;
        const TCssLinjer l = CssKontainer::udskrivValgte(f);
        QVERIFY(l.lastWithoutBreak);
        QCOMPARE(l.lines.first(), QString("<style type=\"text/css\">"));
        QCOMPARE(l.lines.last(), QString("</style>"));
    }

    // Setting both box-sizing and display to "Medtag ikke" empties the box group. Position starts
    // empty, and medLeft fills it. Turning margin and padding off together empties their group.
    void emptyGroups()
    {
        TKontainerFelter f;
        QVERIFY(!CssKontainer::bokstypeTom(f));
        f.boxSizing = f.display = "Medtag ikke";
        QVERIFY(CssKontainer::bokstypeTom(f));
        QVERIFY(CssKontainer::positionTom(f));
        f.medLeft = true;
        QVERIFY(!CssKontainer::positionTom(f));
        QVERIFY(!CssKontainer::marginPaddingTom(f));
        f.medMargin = f.medPadding = false;
        QVERIFY(CssKontainer::marginPaddingTom(f));
    }

    void marginReset_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("stillIncluded");
        QTest::newRow("nul slukker") << "0" << false;
        QTest::newRow("fem") << "5" << true;
        QTest::newRow("tom") << "" << true;
        QTest::newRow("00 er ikke 0") << "00" << true;
    }
    // Resetting copies the first value to all four sides, so {"5","1","2","3"} becomes four "5"s.
    // Only the exact text "0" turns the group off: "00" and "" keep it on.
    void marginReset()
    {
        QFETCH(QString, top);
        QFETCH(bool, stillIncluded);
        TKontainerFelter f;
        f.margin = {top, "1", "2", "3"};
        f.padding = {top, "9", "9", "9"};
        CssKontainer::nulstilMargin(f);
        CssKontainer::nulstilPadding(f);
        QCOMPARE(f.margin, (std::array<QString, 4>{top, top, top, top}));
        QCOMPARE(f.padding, (std::array<QString, 4>{top, top, top, top}));
        QCOMPARE(f.medMargin, stillIncluded);
        QCOMPARE(f.medPadding, stillIncluded);
    }

    // Worked cases: " ff0000" becomes "#ff0000" and reads as #FF0000. "#12xz34-56" loses x, z and
    // '-' to give "#123456". "FF0000", "#1234567" and "#1#2345" come back as typed and read as no
    // colour. Empty text becomes "#".
    void get16Tal_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("colour");  // "" for none
        QTest::newRow("tom") << "" << "#" << "";
        QTest::newRow("uden havelaage") << "FF0000" << "FF0000" << "";
        QTest::newRow("blank foran") << " ff0000" << "#ff0000" << "#FF0000";
        QTest::newRow("fremmede tegn") << "#12xz34-56" << "#123456" << "#123456";
        QTest::newRow("for lang") << "#1234567" << "#1234567" << "";
        QTest::newRow("havelaage inde i") << "#1#2345" << "#1#2345" << "";
        QTest::newRow("smaa bogstaver") << "#c0c0e0" << "#c0c0e0" << "#C0C0E0";
    }
    void get16Tal()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, colour);
        const QString s = CssFarve::Get16Tal(typed);
        QCOMPARE(s, shown);
        // A text that reads as no colour compares as the empty string.
        const std::optional<QColor> c = CssFarve::GetFarve(s);
        QCOMPARE(c ? CssFarve::tekst(*c) : QString(), colour);
    }

    // Sixteen swatches, from black at index 0 to #FF00FF at index 15, with silver grey at index 9.
    void swatchesInOrder()
    {
        const auto &s = CssFarve::swatches();
        QCOMPARE(int(s.size()), 16);
        QCOMPARE(s.front().hint, QString("Sort"));
        QCOMPARE(CssFarve::tekst(s[9].color), QString("#C0C0C0"));
        QCOMPARE(s[9].hint, QString("Sølv grå"));
        QCOMPARE(CssFarve::tekst(s.back().color), QString("#FF00FF"));
    }

    // A class selector holds the name as typed, or the name is refused.
    void klassenavne_data()
    {
        QTest::addColumn<QString>("navn");
        QTest::addColumn<bool>("gyldigt");
        QTest::newRow("the default") << "kontainer" << true;
        QTest::newRow("hyphen and underscore") << "min-boks_2" << true;
        QTest::newRow("Danish letters") << "bl\u00e5_b\u00e6r" << true;
        QTest::newRow("leading underscore") << "_skjult" << true;
        QTest::newRow("leading hyphen and letter") << "-boks" << true;
        QTest::newRow("two hyphens") << "--boks" << true;
        QTest::newRow("a blank") << "min boks" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("leading digit") << "2boks" << false;
        QTest::newRow("hyphen and digit") << "-2boks" << false;
        QTest::newRow("lone hyphen") << "-" << false;
        QTest::newRow("a dot") << "boks.ny" << false;
        QTest::newRow("a brace") << "boks{" << false;
        QTest::newRow("a hash") << "boks#1" << false;
        QTest::newRow("a colon") << "a:hover" << false;
        QTest::newRow("a tab") << "boks\t" << false;
    }
    // Valid names include Danish letters and may start with '_', '-' or "--". A digit at the start
    // is refused, even after a hyphen. A lone hyphen, empty text, blanks, tabs and the characters
    // '.', '{', '#' and ':' are refused as well.
    void klassenavne()
    {
        QFETCH(QString, navn);
        QFETCH(bool, gyldigt);
        QCOMPARE(CssKontainer::gyldigtKlassenavn(navn), gyldigt);
    }
};

// No GUI application is started. The code under test works only on records, strings and colours.
QTEST_GUILESS_MAIN(TestKontainer)
#include "tst_kontainer.moc"
