// Two running copies of the program pressing Go on the same pages at the same moment: each
// page's section in the store always holds one copy's inputs and choices, never a mix. The copies
// are this test program, run for its TwoCopies.Child test.

#include "page_harness.h"
#include "pages/checksum_dlg.h"
#include "pages/coord_convert_dlg.h"
#include "pages/datum_dlg.h"
#include "pages/distance_dlg.h"
#include "pages/number_dlg.h"
#include "pages/projection_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace norvane::testing {
namespace {

// The inputs a copy types, by copy ("A" or "B"): every saved entry differs between the two.
struct PageInputs {
    const char* coordConvert;
    const char* point1;
    const char* point2;
    // Units are rows of a list. A method is added to 1020 to give the id of its radio button, so
    // method 2 is button 1022.
    int distanceUnits, distanceMethod;
    const char* start;
    const char* distance;
    const char* bearing;
    int projectionUnits, format, projectionMethod;
    const char* datumText;
    int datumIn, datumOut;
    const char* waypoint;
    const char* checksum;
};

// A value equal in both copies would hide a mix of that entry, so a new field needs two different
// values.
const PageInputs CopyA = {"N 10 E 10", "N 10 E 10", "N 11 E 11", 1, 1, "N 10 E 10", "1",        "10", 1,
                          1,           1,           "N 10 E 10", 1, 2, "GC10",      "N 10 E 10"};
const PageInputs CopyB = {"S 20 W 20", "S 20 W 20", "S 21 W 21", 3, 2, "S 20 W 20", "2",        "20", 3,
                          2,           2,           "S 20 W 20", 3, 4, "GC20",      "S 20 W 20"};

template <typename T>
T* Control(const CPropertyPage& page, int id)
{
    // The id must belong to a control of type T: for another type the cast gives null, and the
    // callers use the result unchecked.
    return qobject_cast<T*>(page.GetDlgItem(id));
}

void Choose(const CPropertyPage& page, int listId, int index)
{
    Control<QComboBox>(page, listId)->setCurrentIndex(index);
}

// The child: presses Go COUNT times on each of the six pages with copy A's or B's inputs.
int RunPageSaver(const std::string& copy, long count)
{
    // Messages are dropped, because a message box in the child would wait for a click that nobody
    // makes.
    SetMessagePresenter([](QWidget*, const std::string&, const std::string&) {});
    const PageInputs& in = copy == "A" ? CopyA : CopyB;
    CCoordConvertDlg convert;
    CDistanceDlg distance;
    CProjectionDlg projection;
    CDatumDialog datum;
    CNumberDlg number;
    CChecksumDlg checksum;
    // Declared after the pages, so it is destroyed before the pages it was given.
    CMainSheet sheet("Norvane 1.2.2");
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&convert, &distance, &projection, &datum,
                                                                     &number, &checksum}) {
        sheet.AddPage(page);
    }
    sheet.Create();
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        sheet.SetActivePage(i);  // creates the page's window
    }
    // The controls exist only once the page's window does, so this follows the loop above. Ids are
    // looked up within a page: 1001 is a box on two of them.
    convert.SetDlgItemText(1001, in.coordConvert);
    distance.SetDlgItemText(1004, in.point1);
    distance.SetDlgItemText(1005, in.point2);
    Choose(distance, 1012, in.distanceUnits);
    Control<QRadioButton>(distance, 1020 + in.distanceMethod)->setChecked(true);
    projection.SetDlgItemText(1015, in.start);
    projection.SetDlgItemText(1017, in.distance);
    projection.SetDlgItemText(1018, in.bearing);
    Choose(projection, 1012, in.projectionUnits);
    Choose(projection, 1032, in.format);
    Control<QRadioButton>(projection, 1020 + in.projectionMethod)->setChecked(true);
    datum.SetDlgItemText(1029, in.datumText);
    Choose(datum, 1031, in.datumIn);
    Choose(datum, 1032, in.datumOut);
    number.SetDlgItemText(1024, in.waypoint);
    checksum.SetDlgItemText(1001, in.checksum);
    // Many rounds keep both copies saving over the same stretch of time; a single round could be
    // over before the other copy starts.
    for (long i = 0; i < count; ++i) {
        convert.OnGo();
        distance.OnGo();
        projection.OnGo();
        datum.OnGo();
        number.OnGo();
        checksum.OnGo();
    }
    // Saves may still be waiting to be written, so the child gives them up to 60 seconds. A result
    // of 4 fails the Child test, and the process then ends with a nonzero exit code.
    return AfxGetApp()->FlushProfile(std::chrono::seconds(60)) ? 0 : 4;
}

// The child process is this test program, run for this one test with NORVANE_SAVE_PAGES set to
// "<copy> <count>"; in the ordinary run the test has nothing to do.
TEST(TwoCopies, Child)
{
    const QByteArray request = qgetenv("NORVANE_SAVE_PAGES");
    if (request.isEmpty()) {
        GTEST_SKIP() << "run by TwoCopies.EachPageSectionHoldsOneCopysSave";
    }
    const QList<QByteArray> parts = request.split(' ');
    // "A 40" splits into the copy "A" and the count 40.
    ASSERT_EQ(parts.size(), 2);
    ASSERT_EQ(RunPageSaver(parts[0].toStdString(), parts[1].toLong()), 0);
}

const char* const Sections[] = {"CoordConvert", "Distance", "Projection", "Datum", "Waypoint", "Checksum"};

QJsonObject StoreIn(const QString& configHome)
{
    QFile file(configHome + "/tallowmere/norvane.json");
    // A file that is not there yet gives an empty object, which is normal while the copies are
    // starting.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

void StartCopy(QProcess& process, const QString& configHome, const char* copy, long count)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Decides which store the child writes: copies given the same folder share one, and copies
    // given different folders do not meet.
    environment.insert("XDG_CONFIG_HOME", configHome);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("NORVANE_SAVE_PAGES", QStringLiteral("%1 %2").arg(copy).arg(count));
    process.setProcessEnvironment(environment);
    // The filter matters: without it the child would run every test, including the one that starts
    // children.
    process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TwoCopies.Child"});
    ASSERT_TRUE(process.waitForStarted(10000));
}

// The six sections as one copy alone saves them.
QJsonObject SavedAlone(const char* copy)
{
    QTemporaryDir home;
    QProcess process;
    StartCopy(process, home.path(), copy, 1);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().toStdString();
    // Read before the return, since the temporary folder is deleted with its object.
    return StoreIn(home.path());
}

TEST(TwoCopies, EachPageSectionHoldsOneCopysSave)
{
    const QJsonObject a = SavedAlone("A");
    const QJsonObject b = SavedAlone("B");
    for (const char* section : Sections) {
        const QJsonObject sa = a.value(section).toObject();
        const QJsonObject sb = b.value(section).toObject();
        // These checks make the references usable: each section was saved, both copies write the
        // same entries, and no entry has the same value in both. Only then does a mixed section
        // differ from both references.
        ASSERT_FALSE(sa.isEmpty()) << section;
        ASSERT_EQ(sa.keys(), sb.keys()) << section;
        for (const QString& entry : sa.keys()) {
            ASSERT_NE(sa.value(entry), sb.value(entry)) << section << "/" << entry.toStdString();
        }
    }

    QTemporaryDir home;
    QProcess first;
    QProcess second;
    // Both copies use one folder. Each makes 40 rounds over six pages, 240 presses of Go.
    StartCopy(first, home.path(), "A", 40);
    StartCopy(second, home.path(), "B", 40);
    int snapshots = 0;
    const auto check = [&] {
        const QJsonObject root = StoreIn(home.path());
        for (const char* section : Sections) {
            // A section is absent until one of the copies first saves it.
            if (root.contains(section)) {
                const QJsonObject s = root.value(section).toObject();
                // Whole sections are compared: A's Distance with a single entry from B equals
                // neither. A failed ASSERT leaves only this lambda, so the loop below asks
                // HasFailure.
                ASSERT_TRUE(s == a.value(section).toObject() || s == b.value(section).toObject())
                    << section << ": " << QJsonDocument(s).toJson(QJsonDocument::Compact).toStdString();
            }
        }
        ++snapshots;
    };
    while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
        // No event loop runs here, so these waits are what lets state() notice that a child has
        // ended. At one millisecond each they also leave time for many snapshots.
        first.waitForFinished(1);
        second.waitForFinished(1);
        check();
        if (::testing::Test::HasFailure()) {
            break;  // one mixed section says it all
        }
    }
    // Once more after both have ended, for the last save may have come after the last look.
    check();
    // Guards against a run in which the store was hardly looked at while the copies were saving.
    EXPECT_GT(snapshots, 10);
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardOutput().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().toStdString();
}

}  // namespace
}  // namespace norvane::testing
