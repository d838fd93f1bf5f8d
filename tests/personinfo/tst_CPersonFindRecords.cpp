/*
 * Pins down the structures that the person search hands over and takes back: the filled condition,
 * the page request, the handle text and the copied result page. Texts sit in fixed char fields, so
 * wildcards and cutting are checked as bytes. The last test builds a page whose pointers lead to
 * local buffers, destroys or overwrites those buffers and then reads the copy, as a later receiver
 * would.
 */
#include "ConfigManager/PersonInfoManager/CPersonFindRecords.h"

#include "Common/LocalText.h"

#include <Halvik/PersonFindMessages.h>
#include <Halvik/PersonOperateRequest.h>

#include <QtTest>

#include <cstring>

using Orlenta::CPersonFindRecords;

class tst_CPersonFindRecords : public QObject
{
    Q_OBJECT

private slots:
    void conditionCarriesTheFilter();
    void longTextsAreCut();
    void pageRequest();
    void pageCopyOwnsWhatItPointsTo();
};

void tst_CPersonFindRecords::conditionCarriesTheFilter()
{
    CPersonFindRecords::Condition condition;
    CPersonFindRecords::Filter filter;
    filter.libraryId = QStringLiteral("lib-7");
    filter.libraryName = QStringLiteral("Staff");
    filter.name = QStringLiteral("王伟");
    filter.certificateNo = QStringLiteral("4401");
    // -1 wraps to 0xff in the unsigned byte of the condition. A filter left at its defaults gives
    // 0 there instead.
    filter.gender = -1;
    filter.certificateType = 2;
    filter.modelStatus = 2;
    CPersonFindRecords::Fill(&condition, filter);
    const PersonFindCondition* c = condition.Get();
    QCOMPARE(c->size, 17864u);
    QCOMPARE(c->option0, 68);
    QCOMPARE(c->option1, 10000);
    QCOMPARE(c->option2, 10664);
    QCOMPARE(c->option3 + c->option4 + c->option5 + c->option6, 3);
    QCOMPARE(c->option7, uint16_t(10));
    QVERIFY(c->buffer);
    QCOMPARE(c->bufferSize, 256);
    QCOMPARE(QByteArray(c->groupId), QByteArray("lib-7"));
    QCOMPARE(QByteArray(c->groupIdAgain), QByteArray("lib-7"));
    QCOMPARE(QByteArray(c->groupName), QByteArray("Staff"));
    QCOMPARE(QByteArray(c->nameFilter), "*" + Orlenta::ToLocal8Bit(QStringLiteral("王伟")) + "*");
    QCOMPARE(QByteArray(c->certificateFilter), QByteArray("*4401*"));
    QCOMPARE(c->gender, uint8_t(0xff));
    QCOMPARE(c->certificateType, uint8_t(2));
    QCOMPARE(c->modelStatus, 2);

    CPersonFindRecords::Condition empty;
    CPersonFindRecords::Fill(&empty, {});
    // Without a name both wildcards remain, so the field holds two stars rather than an empty
    // text.
    QCOMPARE(QByteArray(empty.Get()->nameFilter), QByteArray("**"));
    QCOMPARE(empty.Get()->gender, uint8_t(0));
}

void tst_CPersonFindRecords::longTextsAreCut()
{
    CPersonFindRecords::Condition condition;
    CPersonFindRecords::Filter filter;
    // The star in front plus 62 letters make 63 bytes, and with the terminating zero the field is
    // full. The 40 digits and the 80 letters are cut to 31 and 63 bytes in the same way.
    filter.name = QString(62, QLatin1Char('n'));
    filter.certificateNo = QString(40, QLatin1Char('1'));
    filter.libraryId = QString(80, QLatin1Char('L'));
    CPersonFindRecords::Fill(&condition, filter);
    const PersonFindCondition* c = condition.Get();
    QCOMPARE(qstrlen(c->nameFilter), 63u); // the closing "*" is lost
    QCOMPARE(QByteArray(c->nameFilter), "*" + QByteArray(62, 'n'));
    QCOMPARE(qstrlen(c->certificateFilter), 31u);
    QCOMPARE(qstrlen(c->groupId), 63u);
    // Cut between characters: after "*a", 30 two-byte characters and no half of another.
    filter.name = QLatin1Char('a') + QString(40, QChar(0x4e2d));
    // Filling the same condition again must leave nothing of the longer text behind: 62 bytes now,
    // 63 before.
    CPersonFindRecords::Fill(&condition, filter);
    QCOMPARE(qstrlen(c->nameFilter), 2u + 30u * 2u); // one byte short rather than half a character
}

void tst_CPersonFindRecords::pageRequest()
{
    FindPageRequest request;
    // Handle 0 is no search and is refused.
    QVERIFY(!CPersonFindRecords::MakePageRequest(0, 0, 20, &request));
    // 25 persons are asked for, but the request is capped at the 20 a page holds.
    QVERIFY(CPersonFindRecords::MakePageRequest(77, 40, 25, &request));
    QCOMPARE(request.size, 32u);
    QCOMPARE(request.handle, int64_t(77));
    QCOMPARE(request.first, 40);
    QCOMPARE(request.count, 20);
    QCOMPARE(request.kind, 3);
    // Handle, total and device joined by '#', the form that ParseFindRecord takes apart.
    QCOMPARE(CPersonFindRecords::FindRecordText(77, 45, 1002), QStringLiteral("77#45#1002"));
}

void tst_CPersonFindRecords::pageCopyOwnsWhatItPointsTo()
{
    auto source = std::make_unique<FindPageResult>();
    std::memset(source.get(), 0, sizeof(FindPageResult));
    source->count = 25; // more than a page holds
    std::vector<std::array<uint8_t, 32>> blocks(20);
    std::vector<std::string> paths(20);
    for (int i = 0; i < 20; ++i) {
        blocks[size_t(i)].fill(uint8_t(i + 1));
        // blockSize stays 0 from the memset, so the 32 checked later must be set by CopyPage.
        source->matches[i].block = blocks[size_t(i)].data();
        paths[size_t(i)] = "/persons/" + std::to_string(i) + ".jpg";
        source->persons[i].photoPath = paths[size_t(i)].c_str();
    }
    std::unique_ptr<CPersonFindRecords::Page> copy = CPersonFindRecords::CopyPage(*source);
    // What the message pointed to is gone once the callback returns.
    source.reset();
    // Zeros and x's replace the old contents, so a copy that kept the old pointers would not
    // match. The block values start at 1, so none of them equals a zeroed block.
    blocks.assign(20, {});
    paths.assign(20, std::string(40, 'x'));

    const CPersonFindRecords::Page later = *copy; // as a queued signal copies it
    // Dropping the first copy shows that the second points into its own storage and not into that
    // of its source.
    copy.reset();
    QCOMPARE(later.page.count, 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(later.page.matches[i].blockSize, uint8_t(32));
        QCOMPARE(later.page.matches[i].block[31], uint8_t(i + 1));
        QCOMPARE(QByteArray(later.page.persons[i].photoPath),
                 QByteArray("/persons/") + QByteArray::number(i) + ".jpg");
    }
    QCOMPARE(sizeof(PersonOperateRequest), size_t(7000));
    QCOMPARE(offsetof(Halvik::PersonOperateMsg, user), size_t(584));
}

QTEST_GUILESS_MAIN(tst_CPersonFindRecords)
#include "tst_CPersonFindRecords.moc"
