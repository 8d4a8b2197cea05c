#include "logic/internet/SubmissionRecords.h"
#include "ApiTestData.h"
#include "ScriptedServices.h"
#include "TestDataFolder.h"
#include "logic/core/database/SubmissionStatements.h"
#include "logic/internet/ApiEntries.h"
#include "logic/internet/ApiSettings.h"
#include "logic/print/HistoryReport.h"
#include "logic/print/PrintJob.h"
#include "logic/records/EntrySending.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// What Submissions keeps of each outcome, what an earlier submission means for an entry
// about to go, the history's filters and lines, and the entries the API reads.
class SubmissionRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_folder = std::make_unique<TestDataFolder>();
        QVERIFY(m_folder->openDatabase());
        m_clock = &InstallFixedClock(QDateTime(QDate(2024, 3, 20), QTime(10, 15, 30, 250)));
    }
    void cleanup() { m_folder.reset(); }

    // An accepted document leaves one row per day with its protocol; one sent without an
    // answer leaves rows «αβέβαιη»; a refused one and one never sent leave nothing.
    void eachOutcomeLeavesItsRows() {
        const SubmissionPlan plan =
            PlanSubmission({MakeEntry(ValidAfm(10000001), u"20240301"_s, u"8:00-12:00 και 18:00-22:00"_s),
                            MakeEntry(ValidAfm(10000001), u"20240302"_s, u"ρεπό"_s)});
        const WtoDocument& document = plan.documents.first();
        QVERIFY(RecordApiOutcome(document,
                                 {DocumentOutcome::Accepted, u"ΕΥ77"_s, u"20/03/2024 10:15"_s, u"9001"_s, {}},
                                 m_clock->now())
                    .ok());
        QVERIFY(RecordApiOutcome(document, {DocumentOutcome::Refused, {}, {}, {}, u"όχι"_s}, m_clock->now())
                    .ok());
        QVERIFY(RecordApiOutcome(document, {DocumentOutcome::NotSent, {}, {}, {}, u"όχι"_s}, m_clock->now())
                    .ok());
        m_clock->set(m_clock->now().addSecs(60));
        QVERIFY(RecordApiOutcome(document, {DocumentOutcome::Unknown, {}, {}, {}, u"σιωπή"_s}, m_clock->now())
                    .ok());

        QCOMPARE(rows(u"Select Eafm,Kdate,Sway,Sstate,Sprotocol,Ssubmit,Sdocid,Shours,Ssent,Sproof From "
                      u"Submissions "
                      u"Order By Ssent,Kdate"_s),
                 (QStringList{
                     ValidAfm(10000001) + u"|20240301|api|accepted|ΕΥ77|20/03/2024 10:15|9001|08:00-12:00, "
                                          u"18:00-22:00|2024-03-20 10:15:30.250|"_s,
                     ValidAfm(10000001) + u"|20240302|api|accepted|ΕΥ77|20/03/2024 10:15|9001|ΑΝ|2024-03-20 "
                                          u"10:15:30.250|"_s,
                     ValidAfm(10000001) + u"|20240301|api|unknown||||08:00-12:00, 18:00-22:00|2024-03-20 "
                                          u"10:16:30.250|"_s,
                     ValidAfm(10000001) + u"|20240302|api|unknown||||ΑΝ|2024-03-20 10:16:30.250|"_s,
                 }));
        const std::optional<SubmissionRow> last = SelectLastSubmission(ValidAfm(10000001), u"20240302"_s);
        QVERIFY(last);
        QCOMPARE(last->Sstate, SubmissionState::Unknown);
        QCOMPARE(SubmissionSummary(*last), u"20/03/2024 10:16 μέσω API, αβέβαιη: στάλθηκε χωρίς απάντηση"_s);
    }

    // Days submitted before with the same hours (as the API sent them, or as typed on the
    // page) are taken aside; a day whose hours changed goes again without a question.
    void daysSubmittedBeforeWithTheSameHoursAreTakenAside() {
        const QString a = ValidAfm(10000001);
        const QString b = ValidAfm(10000002);
        QVERIFY(InsertSubmissions({
                                      {a,
                                       u"20240301"_s,
                                       u"api"_s,
                                       u"accepted"_s,
                                       u"1"_s,
                                       {},
                                       {},
                                       u"08:00-12:00"_s,
                                       u"2024-03-19 09:00:00.000"_s,
                                       {}},
                                      {a,
                                       u"20240302"_s,
                                       u"page"_s,
                                       u"accepted"_s,
                                       {},
                                       {},
                                       {},
                                       u"8:00 - 12:00"_s,
                                       u"2024-03-19 09:00:00.000"_s,
                                       u"Proofs/x.pdf"_s},
                                      {b,
                                       u"20240301"_s,
                                       u"api"_s,
                                       u"accepted"_s,
                                       u"2"_s,
                                       {},
                                       {},
                                       u"08:00-12:00"_s,
                                       u"2024-03-19 09:00:00.000"_s,
                                       {}},
                                      {a,
                                       u"20240303"_s,
                                       u"api"_s,
                                       u"unknown"_s,
                                       {},
                                       {},
                                       {},
                                       u"ΑΝ"_s,
                                       u"2024-03-19 09:00:00.000"_s,
                                       {}},
                                  })
                    .ok());
        SubmissionPlan plan = PlanSubmission({
            MakeEntry(a, u"20240301"_s, u"8:00-12:00"_s),
            MakeEntry(a, u"20240302"_s, u"08:00-12:00"_s),
            MakeEntry(b, u"20240301"_s, u"08:00-13:00"_s, u"ΒΗΤΑ ΓΑΜΜΑ"_s),
            MakeEntry(a, u"20240303"_s, u"ΡΕΠΟ"_s),
            MakeEntry(a, u"20240304"_s, u"08:00-12:00"_s),
        });
        const QList<EarlierSubmission> earlier = TakeEarlierSubmissions(plan);
        QStringList taken;
        for (const EarlierSubmission& submission : earlier)
            taken << submission.day.entry.Kdate + u' ' + submission.last.Sstate;
        QCOMPARE(taken, (QStringList{u"20240301 accepted"_s, u"20240302 accepted"_s, u"20240303 unknown"_s}));
        QCOMPARE(plan.dayCount(), 2);

        ReturnEarlierSubmissions(plan, earlier);
        QCOMPARE(plan.dayCount(), 5);
    }

    void theHistoryFiltersByAfmDatesAndProtocol_data() {
        QTest::addColumn<QString>("afm");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("all, newest first")
            << QString() << QString() << QString() << QString() << QStringList{u"C"_s, u"B"_s, u"A"_s};
        QTest::newRow("an AFM") << u"100000017"_s << QString() << QString() << QString()
                                << QStringList{u"C"_s, u"A"_s};
        QTest::newRow("the beginning of an AFM")
            << u"2000"_s << QString() << QString() << QString() << QStringList{u"B"_s};
        QTest::newRow("entry dates") << QString() << u"20240302"_s << u"20240303"_s << QString()
                                     << QStringList{u"C"_s, u"B"_s};
        QTest::newRow("a protocol") << QString() << QString() << QString() << u"ΕΥ2"_s << QStringList{u"B"_s};
        QTest::newRow("a percent is no wildcard")
            << QString() << QString() << QString() << u"%"_s << QStringList{};
    }
    void theHistoryFiltersByAfmDatesAndProtocol() {
        QFETCH(QString, afm);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, protocol);
        QFETCH(QStringList, found);
        QVERIFY(InsertSubmissions({
                                      {u"100000017"_s,
                                       u"20240301"_s,
                                       u"api"_s,
                                       u"accepted"_s,
                                       u"ΕΥ1"_s,
                                       {},
                                       {},
                                       u"A"_s,
                                       u"2024-03-19 09:00:00.000"_s,
                                       {}},
                                      {u"200000018"_s,
                                       u"20240302"_s,
                                       u"api"_s,
                                       u"accepted"_s,
                                       u"ΕΥ2"_s,
                                       {},
                                       {},
                                       u"B"_s,
                                       u"2024-03-19 10:00:00.000"_s,
                                       {}},
                                      {u"100000017"_s,
                                       u"20240303"_s,
                                       u"page"_s,
                                       u"accepted"_s,
                                       {},
                                       {},
                                       {},
                                       u"C"_s,
                                       u"2024-03-19 11:00:00.000"_s,
                                       {}},
                                  })
                    .ok());
        QSqlQuery query = SelectSubmissionHistory({afm, from, to, protocol});
        QStringList hours;
        while (query.next())
            hours << SubmissionFromQuery(query).Shours;
        QCOMPARE(hours, found);
    }

    // The history report: a line per submission with the employee's name, leading back to
    // the entry.
    void theHistoryReportHasALinePerSubmission() {
        m_folder->exec(u"Insert Into Ergaz (Eafm,Eepon,Eypo) Values ('100000017','ΑΛΦΑ ΒΗΤΑ','1')"_s);
        QVERIFY(InsertSubmissions({
                                      {u"100000017"_s,
                                       u"20240301"_s,
                                       u"api"_s,
                                       u"accepted"_s,
                                       u"ΕΥ1000"_s,
                                       u"20/03/2024 10:15"_s,
                                       u"7007"_s,
                                       u"08:00-12:00, 18:00-22:00"_s,
                                       u"2024-03-20 10:15:30.250"_s,
                                       {}},
                                      {u"100000017"_s,
                                       u"20240302"_s,
                                       u"api"_s,
                                       u"unknown"_s,
                                       {},
                                       {},
                                       {},
                                       u"ΑΝ"_s,
                                       u"2024-03-20 10:16:00.000"_s,
                                       {}},
                                  })
                    .ok());
        PrintJob job;
        QVERIFY(PrepareHistoryReport(job, {}));
        QCOMPARE(job.LineCount(), 2);
        QCOMPARE(
            VisibleText(job.line(0)).trimmed(),
            u"20/03/2024 10:16 02/03/2024 100000017      ΑΛΦΑ ΒΗΤΑ                      API    αβέβαιη"_s +
                QString(31, u' ') + u"ΑΝ"_s);
        QCOMPARE(
            VisibleText(job.line(1)).trimmed(),
            u"20/03/2024 10:15 01/03/2024 100000017      ΑΛΦΑ ΒΗΤΑ                      API    ΕΥ1000      "
            u"         20/03/2024 10:15 08:00-12:00, 18:00-22:00"_s);
        QCOMPARE(job.line(0).size(), HistoryReportWidth + 5);
        QCOMPARE(job.keyField(1, 0), u"100000017"_s);
        QVERIFY(job.caption().startsWith(u"Ιστορικό Υποβολών"_s));

        PrintJob none;
        QVERIFY(!PrepareHistoryReport(none, {u"9"_s, {}, {}, {}}));
    }

    // The entries a batch hands to the API: the picked employees in name order, each one's
    // days in order; the one entry of the form with its employee, or flagged without one.
    void theApiReadsTheEntriesOfTheSelection() {
        m_folder->exec(u"Insert Into Ergaz (Eafm,Eepon,Eypo) Values ('300000019','ΓΑΜΜΑ ΔΕΛΤΑ','2'),"
                       u"('100000017','ΑΛΦΑ ΒΗΤΑ','1')"_s);
        m_folder->exec(
            u"Insert Into Kins (Eafm,Kdate,Korario,Kparat) Values ('300000019','20240305','9:00-17:00',''),"
            u"('100000017','20240306','ΡΕΠΟ',''),('100000017','20240305','8:00-16:00','x'),"
            u"('100000017','20240401','8:00-16:00',''),('400000010','20240305','8:00-9:00','')"_s);
        QStringList read;
        for (const ApiEntry& entry :
             ReadBatchEntries({u"01/03/2024"_s, u"31/03/2024"_s, QString(), QString(), QString(), QString()}))
            read << entry.Eafm + u' ' + entry.Kdate + u' ' + entry.Eepon;
        QCOMPARE(read, (QStringList{u"100000017 20240305 ΑΛΦΑ ΒΗΤΑ"_s, u"100000017 20240306 ΑΛΦΑ ΒΗΤΑ"_s,
                                    u"300000019 20240305 ΓΑΜΜΑ ΔΕΛΤΑ"_s}));
        // Only the second of the pick list.
        const QList<ApiEntry> picked =
            ReadBatchEntries({u"01/03/2024"_s, u"31/03/2024"_s, QString(), QString(), QString(), u"01"_s});
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().Eafm, u"300000019"_s);

        const QList<ApiEntry> one = ReadOneEntry(u"100000017"_s, u"20240305"_s);
        QCOMPARE(one.size(), 1);
        QCOMPARE(one.first().Kparat, u"x"_s);
        QCOMPARE(one.first().Eypo, u"1"_s);
        QVERIFY(one.first().hasEmployee);
        const QList<ApiEntry> orphan = ReadOneEntry(u"400000010"_s, u"20240305"_s);
        QCOMPARE(orphan.size(), 1);
        QVERIFY(!orphan.first().hasEmployee);
    }

    void theApiAddressMustBeSecure_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("taken");
        QTest::newRow("production") << u"https://eservices.yeka.gr/WebServicesAPI/api"_s << true;
        QTest::newRow("trial, slash at the end")
            << u"https://trialeservices.yeka.gr/WebServicesAPI/api/"_s << true;
        QTest::newRow("http to this computer") << u"http://127.0.0.1:8080/WebServicesAPI/api"_s << true;
        QTest::newRow("http to localhost") << u"http://localhost:8080/api"_s << true;
        QTest::newRow("http to ::1") << u"http://[::1]:8080/api"_s << true;
        QTest::newRow("http elsewhere") << u"http://eservices.yeka.gr/WebServicesAPI/api"_s << false;
        QTest::newRow("http to a name that looks local") << u"http://127.0.0.1.example.com/api"_s << false;
        QTest::newRow("another scheme") << u"ftp://eservices.yeka.gr/api"_s << false;
        QTest::newRow("no host") << u"https:///api"_s << false;
        QTest::newRow("a password inside") << u"https://user:pass@eservices.yeka.gr/api"_s << false;
        QTest::newRow("empty") << u"  "_s << false;
    }
    void theApiAddressMustBeSecure() {
        QFETCH(QString, setting);
        QFETCH(bool, taken);
        const ApiBase base = CheckApiBase(setting);
        QCOMPARE(base.ok(), taken);
        if (!taken)
            QVERIFY(base.refusal.contains(u"Api/Base"_s));
        else
            QVERIFY(!base.url.path().endsWith(u'/'));
    }

    void proofFilesAreNamedByEntryAndTime() {
        const QDateTime time(QDate(2024, 3, 15), QTime(10, 15, 2));
        QCOMPARE(ProofFileName(u" 090000045 "_s, u"20240315"_s, time), u"090000045_20240315_101502.pdf"_s);
        QCOMPARE(ProofFileName(u"09/../x"_s, u"20240315"_s, time, 2), u"09----x_20240315_101502_2.pdf"_s);
    }

private:
    QStringList rows(const QString& statement) const {
        QSqlQuery query(DbConnection());
        if (!query.exec(statement))
            return {u"failed"_s};
        QStringList lines;
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < query.record().count(); ++i)
                cells << query.value(i).toString();
            lines << cells.join(u'|');
        }
        return lines;
    }

    std::unique_ptr<TestDataFolder> m_folder;
    FixedClock* m_clock = nullptr;
};

QTEST_MAIN(SubmissionRecordsTest)
#include "SubmissionRecordsTest.moc"
