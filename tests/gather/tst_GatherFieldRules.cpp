/*
 * Table-driven checks of free functions that share out column widths, normalize a typed person id,
 * count pages and validate connection fields. Each function ending in _data fills a table, and Qt
 * Test runs the function of the same name without that ending once per row. The functions get
 * everything as arguments, so there is no set-up and the tests share no state.
 */
#include "Common/ColumnFit.h"
#include "FaceGather/GatherFormRules.h"
#include "FaceGather/OrvoConnectionCheck.h"

#include <QtTest>

using namespace Orlenta;
using Check = OrvoConnectionCheck;

class tst_GatherFieldRules : public QObject
{
    Q_OBJECT

private slots:
    void personId_data();
    void personId();
    void pageCount_data();
    void pageCount();
    void connection_data();
    void connection();
    void columnsFit_data();
    void columnsFit();
};

void tst_GatherFieldRules::columnsFit_data()
{
    using V = QVector<int>;
    // V is just another name for QVector<int>. QFETCH in columnsFit must ask for the same type as
    // declared here, because Qt Test checks it at run time.
    QTest::addColumn<V>("needed");
    QTest::addColumn<V>("weights");
    QTest::addColumn<int>("available");
    QTest::addColumn<V>("widths");
    // Weight 0 keeps its 50. The other 300 are split 1 to 2 into 100 and 200, both above the
    // needed 80 and 60.
    QTest::newRow("rest shared by weight") << V{50, 80, 60} << V{0, 1, 2} << 350 << V{50, 100, 200};
    // Of the 250 left after the fixed column, a third is about 83, below the needed 90. That
    // column gets 90 and the last one the remaining 160.
    QTest::newRow("a share below its need") << V{50, 90, 60} << V{0, 1, 2} << 300 << V{50, 90, 160};
    // The needs add up to 200, more than the 120 available; no column is squeezed below its need.
    QTest::newRow("too narrow: what they need")
        << V{50, 90, 60} << V{0, 1, 2} << 120 << V{50, 90, 60};
    // 31 split in two gives 15 each with 1 left over. The last column takes it, so the widths fill
    // the space exactly.
    QTest::newRow("rounding goes to the last") << V{0, 10, 10} << V{0, 1, 1} << 31 << V{0, 15, 16};
    QTest::newRow("no elastic column") << V{40, 30} << V{0, 0} << 500 << V{40, 30};
}

void tst_GatherFieldRules::columnsFit()
{
    QFETCH(QVector<int>, needed);
    QFETCH(QVector<int>, weights);
    QFETCH(int, available);
    QTEST(FitColumnWidths(needed, weights, available), "widths");
}

void tst_GatherFieldRules::personId_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // An id of zero means no id, so the field is emptied instead of showing 0.
    QTest::newRow("zero empties") << "0"
                                  << "";
    QTest::newRow("zeros empty") << "000"
                                 << "";
    QTest::newRow("leading zeros drop") << "0042"
                                        << "42";
    QTest::newRow("largest") << "4294967294"
                             << "4294967294";
    // The largest accepted id is one below the 32-bit maximum; anything higher is lowered to it,
    // not refused.
    QTest::newRow("limit") << "4294967295"
                           << "4294967294";
    // This still has ten digits but does not fit into 32 bits, so a conversion limited to that
    // width would fail before it could be capped.
    QTest::newRow("ten nines") << "9999999999"
                               << "4294967294";
    QTest::newRow("plain") << "17"
                           << "17";
}

void tst_GatherFieldRules::personId()
{
    QFETCH(QString, typed);
    QTEST(NormalizePersonIdText(typed), "shown");
}

void tst_GatherFieldRules::pageCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");
    // There is at least one page, even without rows. A negative count, as GatherDatabase::Count
    // gives for a closed database, is treated the same way.
    QTest::newRow("empty") << 0 << 50 << 1;
    QTest::newRow("unreadable") << -2 << 50 << 1;
    QTest::newRow("one") << 1 << 50 << 1;
    QTest::newRow("full page") << 50 << 50 << 1;
    // A started page counts in full: 51 rows at 50 per page need 2.
    QTest::newRow("one more") << 51 << 50 << 2;
    QTest::newRow("limit") << 10000 << 20 << 500;
}

void tst_GatherFieldRules::pageCount()
{
    QFETCH(int, count);
    QFETCH(int, perPage);
    QTEST(GatherPageCount(count, perPage), "pages");
}

void tst_GatherFieldRules::connection_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("fine") << "192.168.1.20"
                          << "37777"
                          << "admin" << int(Check::NoField) << "";
    QTest::newRow("local stands for loopback") << "Local"
                                               << "65535"
                                               << "u" << int(Check::NoField) << "";
    QTest::newRow("localhost") << "localhost"
                               << "1"
                               << "u" << int(Check::NoField) << "";
    // Spaces alone count as an empty address, so the message is about the missing value and not
    // about an invalid one.
    QTest::newRow("no address") << "  "
                                << "1"
                                << "u" << int(Check::AddressField) << "IP name can not be empty!";
    QTest::newRow("bad address") << "300.1.1.1"
                                 << "1"
                                 << "u" << int(Check::AddressField) << "Invalid IP address!";
    // The .invalid ending is reserved and never resolves in the public DNS, so the expected result
    // does not hang on a real host.
    QTest::newRow("unknown name") << "no-such-reader.invalid"
                                  << "1"
                                  << "u" << int(Check::AddressField) << "Invalid IP address!";
    QTest::newRow("no port") << "10.0.0.1"
                             << ""
                             << "u" << int(Check::PortField) << "Device's port can not be empty!";
    QTest::newRow("port above 65535")
        << "10.0.0.1"
        << "65536"
        << "u" << int(Check::PortField) << "Port can not be more than 65535!";
    QTest::newRow("no user") << "10.0.0.1"
                             << "80"
                             << "" << int(Check::UserField) << "User name can not be empty!";
}

void tst_GatherFieldRules::connection()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, user);
    // The last argument is the word that stands for the loopback address; it has to match the
    // "Local" used in the table.
    const Check check = CheckOrvoConnection(address, port, user, QStringLiteral("Local"));
    // The table stores the field as int, so the enum value is cast to compare equal types.
    QTEST(int(check.field), "field");
    QTEST(check.message, "message");
}

// No application object exists in this program, so the checks, host name lookup included, must
// finish within the call.
QTEST_APPLESS_MAIN(tst_GatherFieldRules)
#include "tst_GatherFieldRules.moc"
