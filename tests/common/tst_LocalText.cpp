/*
 * Checks the conversion between QString and the local 8-bit bytes, which are GBK here, or UTF-8
 * for a text GBK cannot express. Tables of rows feed the round trip and the byte-limited cut,
 * while the remaining tests look at the UTF-8 case and at state carried over from one call to the
 * next or between threads converting at the same time.
 */
#include "Common/LocalText.h"

#include <QThread>
#include <QtTest>

using namespace Orlenta;

class tst_LocalText : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void textGbkLacksKeepsItsUtf8Form();
    void cutPairDoesNotLeakIntoNextText();
    void limitedKeepsWholeCharacters_data();
    void limitedKeepsWholeCharacters();
    void convertsOnSeveralThreads();
};

void tst_LocalText::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("gbk");
    QTest::newRow("ascii") << "Gate A" << QByteArray("Gate A");
    QTest::newRow("chinese") << QString::fromUtf8("人脸") << QByteArray("\xC8\xCB\xC1\xB3");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("question mark") << QString::fromUtf8("人?") << QByteArray("\xC8\xCB?");
}

void tst_LocalText::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, gbk);
    QCOMPARE(ToLocal8Bit(text), gbk);
    QCOMPARE(FromLocal8Bit(gbk), text);
    QCOMPARE(FromLocal8Bit(gbk.constData(), gbk.size()), text);
}

void tst_LocalText::textGbkLacksKeepsItsUtf8Form()
{
    // The emoji has no GBK code, so the whole text switches to UTF-8, its first letter included.
    // With a limit of 4, the three bytes of that letter fit, and the one byte left cannot hold the
    // four-byte emoji.
    const QString text = QString::fromUtf8("门\xF0\x9F\x98\x80?");
    QCOMPARE(ToLocal8Bit(text), text.toUtf8());
    QCOMPARE(ToLocal8Bit(QStringLiteral("ok")), QByteArray("ok"));
    QCOMPARE(ToLocal8BitLimited(text, 4), QString::fromUtf8("门").toUtf8());
}

void tst_LocalText::cutPairDoesNotLeakIntoNextText()
{
    // Half a surrogate pair at the end of one text must not change the next conversion.
    const QString cut = QString::fromUtf8("a") + QChar(0xD83D);
    ToLocal8Bit(cut);
    QCOMPARE(ToLocal8Bit(QStringLiteral("b")), QByteArray("b"));
    // Likewise a lead byte without its trail byte.
    FromLocal8Bit(QByteArray("x\xC8"));
    QCOMPARE(FromLocal8Bit(QByteArray("y")), QStringLiteral("y"));
}

void tst_LocalText::limitedKeepsWholeCharacters_data()
{
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("room for all") << 10 << QByteArray("a\xC8\xCB\xC1\xB3");
    // The characters take 1 + 2 + 2 bytes. A limit of 4 leaves one byte after the first three, and
    // half a character is dropped rather than written.
    QTest::newRow("cut inside second") << 4 << QByteArray("a\xC8\xCB");
    QTest::newRow("cut inside first") << 2 << QByteArray("a");
    QTest::newRow("nothing") << 0 << QByteArray();
}

void tst_LocalText::limitedKeepsWholeCharacters()
{
    QFETCH(int, maxBytes);
    QFETCH(QByteArray, expected);
    QCOMPARE(ToLocal8BitLimited(QString::fromUtf8("a人脸"), maxBytes), expected);
}

void tst_LocalText::convertsOnSeveralThreads()
{
    QList<QThread*> threads;
    // The workers just count mismatches here; the comparison itself stays on the test thread,
    // after the joins.
    QAtomicInt failures;
    for (int t = 0; t < 4; ++t) {
        threads.append(QThread::create([&failures] {
            for (int i = 0; i < 500; ++i) {
                const QString text = QString::fromUtf8("通道 %1").arg(i);
                if (FromLocal8Bit(ToLocal8Bit(text)) != text)
                    failures.ref();
            }
        }));
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        // Joined before the delete, because destroying a running QThread aborts the program.
        QVERIFY(thread->wait(30000));
        delete thread;
    }
    QCOMPARE(failures.loadRelaxed(), 0);
}

QTEST_APPLESS_MAIN(tst_LocalText)
#include "tst_LocalText.moc"
