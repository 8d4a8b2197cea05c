#include "../records/AscLines.h"
#include "MainTestSupport.h"
#include "OrvaCommand.h"
#include "ScriptedDialogs.h"
#include "ScriptedServices.h"
#include "TestDataFolder.h"
#include "TestEngine.h"
#include "logic/core/commandline/CommandLine.h"
#include "logic/core/database/Database.h"
#include "logic/core/database/DatabaseServer.h"
#include "logic/core/database/DatabaseTransfer.h"
#include "logic/core/database/EmployeeStatements.h"
#include "logic/core/database/EntryStatements.h"
#include "logic/core/database/GreekCollation.h"
#include "logic/core/database/ParamStatements.h"
#include "logic/core/database/ServerDatabase.h"
#include "logic/core/files/UserLock.h"
#include "logic/core/program/ProgramValues.h"
#include "logic/records/AscImport.h"
#include "shell/Main.h"
#include "shell/Windows.h"
#include "windows/core/WindowCatalogue.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString value(const QString& database, const QString& query) {
    QString error;
    const QString result = TestCluster().valueIn(database, query, &error);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return result;
}

// The program's tables of a database as the server describes them: name, column, type,
// collation.
QStringList columns(const QString& database) {
    return value(database, u"Select string_agg(table_name||'.'||column_name||' '||data_type||"
                           u"Coalesce(' '||character_maximum_length,'')||Coalesce(' '||collation_name,''), "
                           u"', ' Order By table_name, ordinal_position) From information_schema.columns "
                           u"Where table_schema='public'"_s)
        .split(u", "_s);
}

// A local IntTvx.db with `employees` employees, two entries each for the first thousand, a
// parameter row, a company, three submissions and the API's user; AFMs of the first ten end
// in blanks, as a file may keep them.
QString makeFile(const QString& folder, int employees) {
    const QString path = folder + u"/IntTvx.db"_s;
    if (const QString error = CreateDatabaseFile(path); !error.isEmpty())
        qFatal("%s", qPrintable(error));
    const QString name = u"orva-make-file"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        db.open();
        RegisterGreekCollation(db);
        db.transaction();
        QSqlQuery employee(db);
        employee.prepare(u"Insert Into Ergaz (Eafm,Eepon,Eypo) Values (?,?,?)"_s);
        QSqlQuery entry(db);
        entry.prepare(u"Insert Into Kins (Eafm,Kdate,Korario,Kparat) Values (?,?,?,?)"_s);
        for (int i = 0; i < employees; ++i) {
            const QString afm = QString::number(100000000 + i) + (i < 10 ? u"  "_s : QString());
            employee.addBindValue(afm);
            employee.addBindValue(u"ΕΡΓΑΖΟΜΕΝΟΣ\t%1 Ά'ννα"_s.arg(i));
            employee.addBindValue(QString::number(i % 50));
            employee.exec();
            for (int day = 1; i < 1000 && day <= 2; ++day) {
                entry.addBindValue(afm);
                entry.addBindValue(u"201603%1"_s.arg(day, 2, 10, QLatin1Char('0')));
                entry.addBindValue(u"09:00-17:00\r\n18:00-20:00"_s);
                // Empty, not null: the column takes no null.
                entry.addBindValue(i % 2 ? u"\\ υπερωρία"_s : u""_s);
                entry.exec();
            }
        }
        QSqlQuery(db).exec(u"Update Param Set IkaCode='ika',Cepon='Γραφείο Α.Ε.',NewsDat='20260101'"_s);
        QSqlQuery(db).exec(u"Insert Into Company (Ccode,Cemail) Values ('01','a@b.gr')"_s);
        QSqlQuery(db).exec(u"Insert Into Submissions (Eafm,Kdate,Sway,Sstate,Sprotocol,Ssent) Values "
                           u"('100000000  ','20160301','api','accepted','ΕΡΓ-1','2026-12-01 10:00:00.000'),"
                           u"('100000001','20160301','api','unknown','','2026-12-01 10:00:01.000'),"
                           u"('100000001','20160302','page','accepted','ΕΡΓ-2','2026-12-02 09:30:00.000')"_s);
        QSqlQuery(db).exec(u"Insert Into ApiLogin (Auser,Apass) Values ('λογιστής','κωδ')"_s);
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return path;
}

} // namespace

// Office mode on a PostgreSQL server of the test's own: the [Database] Server setting, the
// password box, "orva database init" and the start of the program on the server.
class OfficeDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_dialogs = &InstallScriptedDialogs(); }
    void cleanup() {
        CloseDatabase();
        UseDatabaseServer({});
    }

    void theSettingIsReadByLibpq() {
        Failure error;
        const auto uri =
            DatabaseServer::parse(u"postgresql://clerk@db.office.lan:5433/orva?sslmode=require"_s, &error);
        QVERIFY2(uri, qPrintable(error.text));
        QCOMPARE(uri->option(u"host"_s), u"db.office.lan"_s);
        QCOMPARE(uri->option(u"sslmode"_s), u"require"_s);
        QCOMPARE(uri->describe(), u"PostgreSQL db.office.lan:5433/orva"_s);
        // libpq's keyword form, and a service of pg_service.conf.
        QCOMPARE(DatabaseServer::parse(u"host=10.0.0.5 dbname=orva user=clerk"_s, &error)->describe(),
                 u"PostgreSQL 10.0.0.5/orva"_s);
        QCOMPARE(DatabaseServer::parse(u"service=office"_s, &error)->describe(),
                 u"PostgreSQL service=office"_s);

        // The time-outs are added where the setting leaves them out; its own stay.
        const auto options =
            DatabaseServer::parse(u"postgresql://h/d?connect_timeout=3"_s, &error)->connectionOptions(true);
        QCOMPARE(std::count_if(options.cbegin(), options.cend(),
                               [](const auto& o) { return o.first == u"connect_timeout"_s; }),
                 1);
        QVERIFY(options.contains(std::pair{u"connect_timeout"_s, u"3"_s}));
        QVERIFY(options.contains(std::pair{u"options"_s, u"-c statement_timeout=15000"_s}));
        QVERIFY(DatabaseServer::conninfo(options).contains(u"keepalives='1'"_s));
        QCOMPARE(DatabaseServer::conninfo({{u"dbname"_s, u"it's \\ mine"_s}}),
                 u"dbname='it\\'s \\\\ mine'"_s);
    }

    void aPasswordOrAWrongSettingIsRefusedInGreek() {
        Failure error;
        QVERIFY(!DatabaseServer::parse(u"postgresql://clerk:secret@h/orva"_s, &error));
        QVERIFY2(error.text.contains(u"δεν γράφεται στο Orva.ini"_s) && !error.text.contains(u"secret"_s),
                 qPrintable(error.text));
        // libpq's own English names the option it refused, under «Λεπτομέρειες» only.
        QVERIFY(!DatabaseServer::parse(u"postgresql://h/orva?nosuchoption=1"_s, &error));
        QVERIFY2(error.text.contains(u"δεν είναι διεύθυνση σύνδεσης PostgreSQL"_s) &&
                     !error.text.contains(u"nosuchoption"_s),
                 qPrintable(error.text));
        QVERIFY2(error.details.contains(u"nosuchoption"_s), qPrintable(error.details));

        TestDataFolder folder;
        UseDatabaseServer(u"postgresql://clerk:secret@127.0.0.1/orva"_s);
        QVERIFY(!OpenDatabase());
        QCOMPARE(m_dialogs->boxes.size(), 1);
        QCOMPARE(m_dialogs->boxes.first().title, u"ΠΡΟΣΟΧΗ"_s);
        QVERIFY(m_dialogs->passwordBoxes.isEmpty());
    }

    void initMakesTheTablesWithTheGreekCollation() {
        const QString uri = NewServerDatabase(false);
        const ServerWork work = InitServerDatabase(uri);
        QVERIFY2(work.ok(), qPrintable(work.text));
        const QString database = ServerDatabaseName(uri);
        QCOMPARE(columns(database), (QStringList{"apilogin.auser character varying 60",
                                                 "apilogin.apass character varying 60",
                                                 "company.ccode character varying 10 C",
                                                 "company.cemail character varying 40",
                                                 "ergaz.eafm character varying 14 C",
                                                 "ergaz.eepon character varying 30 el-GR-x-icu",
                                                 "ergaz.eypo character varying 4",
                                                 "kins.eafm character varying 14 C",
                                                 "kins.kdate character varying 8 C",
                                                 "kins.korario character varying 150",
                                                 "kins.kparat character varying 150",
                                                 "param.ikacode character varying 20",
                                                 "param.ikapass character varying 20",
                                                 "param.taxiscode character varying 20",
                                                 "param.taxispass character varying 20",
                                                 "param.smtpserver character varying 40",
                                                 "param.cemail character varying 40",
                                                 "param.lemail character varying 40",
                                                 "param.cepon character varying 40",
                                                 "param.newsdat character varying 20",
                                                 "submissions.eafm character varying 14",
                                                 "submissions.kdate character varying 8",
                                                 "submissions.sway character varying 4",
                                                 "submissions.sstate character varying 10",
                                                 "submissions.sprotocol character varying 40",
                                                 "submissions.ssubmit character varying 20",
                                                 "submissions.sdocid character varying 40",
                                                 "submissions.shours character varying 200",
                                                 "submissions.ssent character varying 23",
                                                 "submissions.sproof character varying 260"}));
        QCOMPARE(
            value(database, u"Select string_agg(indexdef, ' | ' Order By indexname) From pg_indexes "
                            u"Where schemaname='public' And indexname Not Like '%pkey'"_s),
            u"CREATE INDEX ergazeepongreek ON public.ergaz USING btree (eepon, eafm) | "
            u"CREATE INDEX kinskdate ON public.kins USING btree (kdate, eafm) | "
            u"CREATE INDEX kinsmonth ON public.kins USING btree (substr((kdate)::text, 1, 6), eafm, kdate) | "
            u"CREATE INDEX submissionsentry ON public.submissions USING btree (eafm, kdate, ssent) | "
            u"CREATE INDEX submissionssent ON public.submissions USING btree (ssent)"_s);
        QCOMPARE(value(database, u"Select Count(*)||' '||Max(IkaCode||Cepon||NewsDat) From Param"_s),
                 u"1 "_s);

        // A second init, or an init on a database with tables of its own, changes nothing.
        const ServerWork again = InitServerDatabase(uri);
        QCOMPARE(again.outcome, ServerWork::NotEmpty);
        QVERIFY2(again.text.contains(u"έχει ήδη τους πίνακες του προγράμματος"_s), qPrintable(again.text));
        const QString other = NewServerDatabase(false);
        QString error;
        QVERIFY2(
            TestCluster().execIn(ServerDatabaseName(other), {u"Create Table Invoices (Id Int)"_s}, &error),
            qPrintable(error));
        const ServerWork refused = InitServerDatabase(other);
        QCOMPARE(refused.outcome, ServerWork::NotEmpty);
        QVERIFY2(refused.text.contains(u"invoices"_s), qPrintable(refused.text));
        QCOMPARE(value(ServerDatabaseName(other), u"Select Count(*) From information_schema.tables Where "
                                                  u"table_schema='public'"_s),
                 u"1"_s);
    }

    void aDatabaseWithoutTheTablesIsRefusedAtStart() {
        TestDataFolder folder;
        UseDatabaseServer(NewServerDatabase(false));
        QVERIFY(!OpenDatabase());
        QCOMPARE(m_dialogs->boxes.size(), 1);
        QVERIFY2(m_dialogs->boxes.first().text.contains(u"orva database init"_s),
                 qPrintable(m_dialogs->boxes.first().text));
        QVERIFY(!DbConnection().isOpen());
    }

    // A user whose password is in no file of libpq's is asked for it in a box, again when the
    // server refuses it; the password is kept for the rest of the run.
    void thePasswordIsAskedInABoxAndKept() {
        const QString uri = NewServerDatabase();
        const QString database = ServerDatabaseName(uri);
        QString error;
        QVERIFY2(TestCluster().execIn(
                     database,
                     {u"Create Role clerk Login Password 'μυστικό 1'"_s,
                      u"Grant Select, Insert, Update, Delete On Ergaz, Kins, Param, Company To clerk"_s},
                     &error),
                 qPrintable(error));
        TestDataFolder folder;
        const QString clerk = QString(uri).replace(TestCluster().user() + u'@', u"clerk@"_s);
        UseDatabaseServer(clerk);
        m_dialogs->passwords = {u"wrong"_s, u"μυστικό 1"_s};
        QVERIFY(OpenDatabase());
        QCOMPARE(m_dialogs->passwordBoxes.size(), 2);
        QVERIFY2(m_dialogs->passwordBoxes.at(0).text.contains(u"κωδικό του χρήστη clerk"_s),
                 qPrintable(m_dialogs->passwordBoxes.at(0).text));
        QVERIFY(m_dialogs->passwordBoxes.at(1).text.startsWith(u"Ο κωδικός δεν έγινε δεκτός."_s));
        QVERIFY(m_dialogs->boxes.isEmpty());
        QVERIFY(InsertEmployee({u"123456789"_s, u"ΑΝΝΑ"_s, u"1"_s}).ok());
        // Opened again in the same run, the server gets the kept password.
        CloseDatabase();
        QVERIFY(OpenDatabase());
        QCOMPARE(m_dialogs->passwordBoxes.size(), 2);
        QCOMPARE(SelectEmployee(u"123456789"_s)->Eepon, u"ΑΝΝΑ"_s);

        // Cancelled, the box ends the opening with a message that says so.
        CloseDatabase();
        UseDatabaseServer(clerk);
        QVERIFY(!OpenDatabase());
        QCOMPARE(m_dialogs->passwordBoxes.size(), 3);
        QVERIFY2(m_dialogs->boxes.last().text.contains(u"Δεν δόθηκε ο κωδικός του χρήστη clerk."_s),
                 qPrintable(m_dialogs->boxes.last().text));
    }

    void aServerThatIsNotThereIsToldInGreek() {
        TestDataFolder folder;
        // A port nobody listens on: refused at once.
        UseDatabaseServer(u"postgresql://orva@127.0.0.1:1/orva"_s);
        QVERIFY(!OpenDatabase());
        QCOMPARE(m_dialogs->boxes.size(), 1);
        const MessageBox& box = m_dialogs->boxes.first();
        QVERIFY2(
            box.text.startsWith(
                u"Δεν έγινε σύνδεση με τη βάση δεδομένων του διακομιστή (PostgreSQL 127.0.0.1:1/orva)."_s),
            qPrintable(box.text));
        // libpq's English ("connection to server ... refused") waits under «Λεπτομέρειες».
        QVERIFY2(!box.text.contains(u"refused"_s) && !box.text.contains(u"connection"_s),
                 qPrintable(box.text));
        QVERIFY2(box.details.contains(u"refused"_s), qPrintable(box.details));
    }

    // The main window on a server's database: it starts, names the server in the status bar and
    // reads the parameters stored there.
    void theProgramStartsOnTheServerAndNamesIt() {
        const QString uri = NewServerDatabase();
        QString error;
        QVERIFY(TestCluster().execIn(ServerDatabaseName(uri), {u"Update Param Set Cepon='Γραφείο Α.Ε.'"_s},
                                     &error));
        TestDataFolder folder;
        UseDatabaseServer(uri);
        InstallScriptedProcesses();
        InstallDefaultSettings();
        InstallFixedClock(QDateTime(QDate(2026, 12, 8), QTime(16, 45)));
        RegisterWindows();
        WindowCatalogue::addModal(u"Lbenter"_s, [](QWidget* parent) {
            auto* dialog = new AcceptAtOnceDialog(parent);
            dialog->setObjectName(u"Lbenter"_s);
            return dialog;
        });
        {
            Main main;
            main.show();
            QTRY_VERIFY_WITH_TIMEOUT(main.firstActivationDone() || main.hasEnded(), 10000);
            QVERIFY(!main.hasEnded());
            QCOMPARE(main.findChild<QLabel*>(u"Stbar_5"_s)->text(),
                     u"PostgreSQL 127.0.0.1:%1/%2"_s.arg(TestCluster().port()).arg(ServerDatabaseName(uri)));
            QCOMPARE(Program.Params.Cepon, u"Γραφείο Α.Ε."_s);
            QVERIFY(m_dialogs->boxes.isEmpty());
        }
        ReleaseUserLock();
    }

    // The server stopped in the middle of an import: nothing of the file is stored, the
    // failure is told in Greek, an action while the server is away fails at once and says
    // so, and the first action once it is back connects again by itself.
    void aServerStoppedDuringAnImportStoresNothingAndComesBack() {
        TestDataFolder folder;
        UseDatabaseServer(NewServerDatabase());
        QVERIFY(OpenDatabase());
        QStringList lines{AscHeadingLine()};
        for (int i = 0; i < 3000; ++i)
            lines << AscEmployeeLine(i + 1, u"ΕΡΓΑΖΟΜΕΝΟΣ %1"_s.arg(i), {}, QString::number(100000000 + i));
        bool stopped = false;
        const AscImportResult result = ImportAscLines(lines, [&stopped](int, int) {
            if (!stopped)
                stopped = TestCluster().stop();
        });
        QVERIFY(stopped);
        QCOMPARE(result.status.outcome, DbStatus::Lost);
        QCOMPARE(result.added, 0);
        ShowDatabaseError(result.status);
        QVERIFY2(m_dialogs->boxes.last().text.startsWith(u"Η σύνδεση με τη βάση δεδομένων του διακομιστή"_s),
                 qPrintable(m_dialogs->boxes.last().text));

        DbStatus away;
        QVERIFY(!SelectEmployee(u"100000000"_s, &away));
        QCOMPARE(away.outcome, DbStatus::Lost);
        QString error;
        QVERIFY2(TestCluster().restart(&error), qPrintable(error));
        QCoreApplication::processEvents(); // the user's next action
        DbStatus back;
        QVERIFY(!SelectEmployee(u"100000000"_s, &back));
        QVERIFY2(back.ok(), qPrintable(back.errorText));
        const AscImportResult again = ImportAscLines(lines);
        QVERIFY2(again.status.ok(), qPrintable(again.status.errorText));
        QCOMPARE(again.added, 3000);
    }

    // A connection the server dropped while it was idle (the session ended, the server
    // restarted) is made again by the next action, which works at once; one dropped inside a
    // transaction fails the statement instead of going on without the transaction.
    void aDroppedConnectionIsMadeAgainByTheNextAction() {
        TestDataFolder folder;
        const QString uri = NewServerDatabase();
        UseDatabaseServer(uri);
        QVERIFY(OpenDatabase());
        QVERIFY(InsertEmployee({u"123456789"_s, u"ΑΝΝΑ"_s, u"1"_s}).ok());
        // The call waits until the session has ended.
        const auto endSessions = [&uri] {
            QString error;
            QVERIFY2(TestCluster().execIn(
                         u"postgres"_s,
                         {u"Select pg_terminate_backend(pid, 10000) From pg_stat_activity "
                          u"Where datname='%1' And pid<>pg_backend_pid()"_s.arg(ServerDatabaseName(uri))},
                         &error),
                     qPrintable(error));
        };
        endSessions();
        DbStatus first;
        QCOMPARE(SelectEmployee(u"123456789"_s, &first)->Eepon, u"ΑΝΝΑ"_s);
        QVERIFY2(first.ok(), qPrintable(first.errorText));

        QString error;
        QVERIFY2(TestCluster().restart(&error), qPrintable(error));
        DbStatus afterRestart;
        QCOMPARE(SelectEmployee(u"123456789"_s, &afterRestart)->Eepon, u"ΑΝΝΑ"_s);
        QVERIFY2(afterRestart.ok(), qPrintable(afterRestart.errorText));

        QVERIFY(DbConnection().transaction());
        endSessions();
        QCOMPARE(InsertEmployee({u"222222222"_s, u"ΒΑΣΩ"_s, u"2"_s}).outcome, DbStatus::Lost);
        DbConnection().rollback();
        QCoreApplication::processEvents(); // the user's next action
        DbStatus next;
        QVERIFY(!SelectEmployee(u"222222222"_s, &next));
        QVERIFY2(next.ok(), qPrintable(next.errorText));
    }

    // A statement that waits past the connection's time-out (here on a table another PC holds
    // locked) is cancelled by the server: the action says so in Greek, stores nothing, and
    // the same connection serves the next action.
    void aStatementPastItsTimeOutIsCancelledAndSaysSo() {
        TestDataFolder folder;
        const QString uri = NewServerDatabase();
        UseDatabaseServer(uri + u"?options=-c%20statement_timeout%3D2s"_s);
        QVERIFY(OpenDatabase());
        QVERIFY(InsertEmployee({u"111111111"_s, u"ΑΝΝΑ"_s, u"1"_s}).ok());
        const QString otherPc = u"orva-other-pc"_s;
        {
            const Failure refused = OpenServerConnection(otherPc, uri);
            QVERIFY2(refused.text.isEmpty(), qPrintable(refused.text));
            QSqlDatabase other = QSqlDatabase::database(otherPc, false);
            QVERIFY(other.transaction());
            QVERIFY(QSqlQuery(other).exec(u"Lock Table Ergaz In Access Exclusive Mode"_s));

            const DbStatus status = InsertEmployee({u"222222222"_s, u"ΒΑΣΩ"_s, u"2"_s});
            QCOMPARE(status.outcome, DbStatus::Failed);
            QCOMPARE(status.errorNumber, u"57014"_s);
            QVERIFY2(status.explanation.contains(u"δεν απάντησε μέσα σε 2 δευτερόλεπτα"_s),
                     qPrintable(status.explanation));
            QVERIFY(other.rollback());
            other.close();
        }
        QSqlDatabase::removeDatabase(otherPc);
        QVERIFY(!SelectEmployee(u"222222222"_s));
        QVERIFY(InsertEmployee({u"222222222"_s, u"ΒΑΣΩ"_s, u"2"_s}).ok());
        QCOMPARE(SelectEmployee(u"222222222"_s)->Eepon, u"ΒΑΣΩ"_s);
    }

    // A server whose tables cannot be read at start (here a user without the right to read
    // them) is told in Greek; the server's English waits under «Λεπτομέρειες».
    void aStartThatCannotReadTheTablesSaysWhyInGreek() {
        const QString uri = NewServerDatabase();
        QString error;
        QVERIFY2(TestCluster().execIn(ServerDatabaseName(uri),
                                      {u"Drop Role If Exists orva_reader"_s,
                                       u"Create Role orva_reader Login Password 'αναγνώστης'"_s},
                                      &error),
                 qPrintable(error));
        TestDataFolder folder;
        m_dialogs->passwords = {u"αναγνώστης"_s};
        UseDatabaseServer(u"postgresql://orva_reader@127.0.0.1:%1/%2"_s.arg(TestCluster().port())
                              .arg(ServerDatabaseName(uri)));
        QVERIFY(!OpenDatabase());
        QCOMPARE(m_dialogs->boxes.size(), 1);
        const MessageBox& box = m_dialogs->boxes.first();
        QVERIFY2(box.text.contains(u"Η ανάγνωση της βάσης δεδομένων του διακομιστή"_s), qPrintable(box.text));
        QVERIFY2(!box.text.contains(u"permission"_s), qPrintable(box.text));
        QVERIFY2(box.details.contains(u"permission denied"_s), qPrintable(box.details));
        QVERIFY(!DbConnection().isOpen());
    }

    // "database copy" of a file of 100,000 employees: every row arrives, AFMs without their
    // trailing blanks, verified, and the program reads them in the Greek order.
    void aCopyOfAHundredThousandEmployeesArrivesWhole() {
        QTemporaryDir dir;
        const QString file = makeFile(dir.path(), 100000);
        const QString uri = NewServerDatabase(false);
        QList<qint64> progress;
        const ServerWork work = CopyIntoServer(uri, file, false, [&](qint64 done, qint64 total) {
            progress << done;
            QCOMPARE(total, 100000 + 2000 + 3 + 1 + 1 + 1);
        });
        QVERIFY2(work.ok(), qPrintable(work.text));
        QVERIFY2(
            work.text.contains(
                u"100.000 εργαζόμενοι, 2.000 κινήσεις, 3 υποβολές, 1 εταιρεία και 1 γραμμή παραμέτρων"_s),
            qPrintable(work.text));
        QCOMPARE(progress.last(), 102006);
        const QString database = ServerDatabaseName(uri);
        QCOMPARE(value(database, u"Select Count(*) From Ergaz"_s), u"100000"_s);
        QCOMPARE(value(database, u"Select Count(*) From Kins Where Eafm Like '% '"_s), u"0"_s);
        QCOMPARE(
            value(database,
                  u"Select Korario||'|'||Kparat From Kins Where Eafm='100000001' And Kdate='20160302'"_s),
            u"09:00-17:00\r\n18:00-20:00|\\ υπερωρία"_s);
        QCOMPARE(value(database,
                       u"Select string_agg(Eafm||' '||Kdate||' '||Sway||' '||Sprotocol, ', ' Order By Ssent) "
                       u"From Submissions"_s),
                 u"100000000 20160301 api ΕΡΓ-1, 100000001 20160301 api , 100000001 20160302 page ΕΡΓ-2"_s);
        QCOMPARE(value(database, u"Select Auser||'/'||Apass From ApiLogin"_s), u"λογιστής/κωδ"_s);

        TestDataFolder folder;
        UseDatabaseServer(uri);
        QVERIFY(OpenDatabase());
        QCOMPARE(Program.Params.Cepon, u"Γραφείο Α.Ε."_s);
        QCOMPARE(SelectEmployee(u"100000003"_s)->Eepon, u"ΕΡΓΑΖΟΜΕΝΟΣ\t3 Ά'ννα"_s);
        QCOMPARE(SelectEntry(u"100000003  "_s, u"20160301"_s)->Korario, u"09:00-17:00\r\n18:00-20:00"_s);
        // The same checksum, computed by the server over what it stores, as over the file.
        TableSum stored;
        QString error;
        QVERIFY(ServerTableSum(DbConnection(), u"Ergaz"_s, &stored, &error));
        QCOMPARE(stored.rows, 100000);
        CloseDatabase();

        // Not empty now: a second copy is refused without --replace, and the data stays.
        const ServerWork again = CopyIntoServer(uri, file, false);
        QCOMPARE(again.outcome, ServerWork::NotEmpty);
        QVERIFY2(again.text.contains(u"--replace"_s) && again.text.contains(u"100.000 εργαζόμενοι"_s),
                 qPrintable(again.text));
    }

    // A checksum that differs undoes the copy: here the server alters the names it stores.
    void aCopyThatDoesNotArriveAsSentIsUndone() {
        QTemporaryDir dir;
        const QString file = makeFile(dir.path(), 50);
        const QString uri = NewServerDatabase();
        const QString database = ServerDatabaseName(uri);
        QString error;
        QVERIFY2(TestCluster().execIn(
                     database,
                     {u"Create Function Shout() Returns Trigger Language plpgsql As "
                      u"$$Begin New.Eepon := Upper(New.Eepon); Return New; End$$"_s,
                      u"Create Trigger Shout Before Insert On Ergaz For Each Row Execute Function Shout()"_s},
                     &error),
                 qPrintable(error));
        const ServerWork work = CopyIntoServer(uri, file, false);
        QCOMPARE(work.outcome, ServerWork::Failed);
        QVERIFY2(work.text.contains(u"βρήκε διαφορές"_s) &&
                     work.text.contains(u"Ergaz: στάλθηκαν 50 γραμμές"_s),
                 qPrintable(work.text));
        QCOMPARE(value(database, u"Select Count(*) From Ergaz"_s), u"0"_s);
        QCOMPARE(value(database, u"Select Count(*) From Param"_s), u"1"_s);

        // A value longer than its column is refused by the server: undone too, and told.
        QVERIFY(TestCluster().execIn(database, {u"Drop Trigger Shout On Ergaz"_s}, &error));
        const QString name = u"orva-long"_s;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(file);
            db.open();
            QSqlQuery(db).exec(u"Update Kins Set Korario=hex(zeroblob(100)) Where Kdate='20160302'"_s);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        const ServerWork tooLong = CopyIntoServer(uri, file, false);
        QCOMPARE(tooLong.outcome, ServerWork::Failed);
        QVERIFY2(tooLong.text.startsWith(u"Η μεταφορά απέτυχε και αναιρέθηκε"_s), qPrintable(tooLong.text));
        // The server's own words name the column's length, under «Λεπτομέρειες».
        QVERIFY2(tooLong.details.contains(u"150"_s), qPrintable(tooLong.details));
        QCOMPARE(value(database, u"Select Count(*) From Ergaz"_s), u"0"_s);
    }

    // --replace takes the place of what the server holds, but not while another PC works on it.
    void aReplacingCopyWaitsForTheOtherPcs() {
        QTemporaryDir dir;
        const QString file = makeFile(dir.path(), 20);
        const QString uri = NewServerDatabase();
        TestDataFolder folder;
        UseDatabaseServer(uri);
        QVERIFY(OpenDatabase());
        QVERIFY(InsertEmployee({u"999999999"_s, u"ΠΑΛΙΟΣ"_s, u"1"_s}).ok());
        const ServerWork refused = CopyIntoServer(uri, file, true);
        QCOMPARE(refused.outcome, ServerWork::InUse);
        QVERIFY2(refused.text.contains(u"άλλους υπολογιστές (υπολογιστής 127.0.0.1, Orva, από "_s),
                 qPrintable(refused.text));
        QVERIFY(SelectEmployee(u"999999999"_s));
        CloseDatabase();
        // Both made before the submissions' tables: the file has none to send, the server's
        // database gets them empty.
        QString error;
        QVERIFY(
            TestCluster().execIn(ServerDatabaseName(uri), {u"Drop Table Submissions, ApiLogin"_s}, &error));
        const QString name = u"orva-old-file"_s;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(file);
            db.open();
            QSqlQuery(db).exec(u"Drop Table Submissions"_s);
            QSqlQuery(db).exec(u"Drop Table ApiLogin"_s);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        const ServerWork replaced = CopyIntoServer(uri, file, true);
        QVERIFY2(replaced.ok(), qPrintable(replaced.text));
        QVERIFY2(replaced.text.contains(u"0 υποβολές"_s), qPrintable(replaced.text));
        QCOMPARE(value(ServerDatabaseName(uri), u"Select Count(*) From Submissions"_s), u"0"_s);
        QCOMPARE(value(ServerDatabaseName(uri),
                       u"Select Count(*)||'/'||Sum(Case Eafm When '999999999' Then 1 Else 0 End) "
                       u"From Ergaz"_s),
                 u"20/0"_s);
    }

    // "orva database init" and "orva database copy" as a user runs them: what they print and
    // the exit status of each outcome.
    void theDatabaseCommandsTellTheirOutcome() {
        TestDataFolder folder;
        const auto orva = [&folder](const QStringList& arguments) {
            return RunOrva(arguments + QStringList{u"--data-dir"_s, folder.path()});
        };
        const CommandRun noServer = orva({u"database"_s, u"init"_s});
        QCOMPARE(noServer.exitCode, int(CannotOpenDatabase));
        QVERIFY2(noServer.err.contains(u"δεν ορίζει διακομιστή PostgreSQL"_s), qPrintable(noServer.err));

        folder.useServer(NewServerDatabase(false));
        const CommandRun init = orva({u"database"_s, u"init"_s});
        QCOMPARE(init.exitCode, int(CommandDone));
        QCOMPARE(init.out,
                 u"Οι πίνακες του προγράμματος δημιουργήθηκαν στη βάση %1.\n"_s.arg(DatabasePanelText()));
        QCOMPARE(orva({u"database"_s, u"init"_s}).exitCode, int(ServerNotEmpty));

        QCOMPARE(orva({u"database"_s, u"copy"_s}).exitCode, int(BadArguments));
        QCOMPARE(orva({u"database"_s, u"copy"_s, u"--from"_s, folder.file(u"none.db"_s)}).exitCode,
                 int(BadArguments));
        const CommandRun notADatabase =
            orva({u"database"_s, u"copy"_s, u"--from"_s, folder.file(u"Orva.ini"_s)});
        QCOMPARE(notADatabase.exitCode, int(BadArguments));
        QVERIFY2(notADatabase.err.contains(u"δεν είναι αρχείο βάσης δεδομένων"_s),
                 qPrintable(notADatabase.err));

        QTemporaryDir dir;
        const QString file = makeFile(dir.path(), 30);
        const CommandRun copied = orva({u"database"_s, u"copy"_s, u"--from"_s, file});
        QCOMPARE(copied.exitCode, int(CommandDone));
        QVERIFY2(copied.out.contains(u"30 εργαζόμενοι, 60 κινήσεις"_s), qPrintable(copied.out));
        const CommandRun again = orva({u"database"_s, u"copy"_s, u"--from"_s, file});
        QCOMPARE(again.exitCode, int(ServerNotEmpty));
        QCOMPARE(orva({u"database"_s, u"copy"_s, u"--from"_s, file, u"--replace"_s}).exitCode,
                 int(CommandDone));
        // The other commands work on the server now.
        const CommandRun report = orva({u"report"_s, u"employees"_s, u"--order"_s, u"afm"_s, u"--format"_s,
                                        u"txt"_s, u"--out"_s, folder.file(u"list.txt"_s)});
        QCOMPARE(report.exitCode, int(CommandDone));
        QFile list(folder.file(u"list.txt"_s));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromLocal8Bit(list.readAll()).contains(u"100000029"_s));

        // "orva check" looks at the server's tables, columns and collations.
        const CommandRun sound = orva({u"check"_s});
        QCOMPARE(sound.exitCode, int(CommandDone));
        QVERIFY2(sound.out.contains(u"έχει όλους τους πίνακες και τα πεδία του προγράμματος"_s),
                 qPrintable(sound.out));
        QString error;
        QVERIFY2(
            TestCluster().execIn(ServerDatabaseName(folder.server()),
                                 {u"Alter Table Kins Drop Column Kparat"_s,
                                  u"Alter Table Ergaz Alter Column Eepon Type Varchar(30) Collate \"C\""_s},
                                 &error),
            qPrintable(error));
        const CommandRun faults = orva({u"check"_s});
        QCOMPARE(faults.exitCode, int(CommandFailed));
        QVERIFY2(faults.err.contains(u"- λείπει το πεδίο Kparat του πίνακα Kins.\n"_s) &&
                     faults.err.contains(
                         u"- το πεδίο ergaz.eepon έχει ταξινόμηση «C» αντί για «el-GR-x-icu».\n"_s),
                 qPrintable(faults.err));
    }

private:
    ScriptedDialogs* m_dialogs = nullptr;
};

QTEST_MAIN(OfficeDatabaseTest)
#include "OfficeDatabaseTest.moc"
