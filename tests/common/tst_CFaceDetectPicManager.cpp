/*
 * Checks how face attribute codes become icon names and pixmaps. The static name tables are tested
 * by themselves, then the getters that return the loaded pixmaps, and last the text parser that
 * keeps a current expression and current glasses. Before each test the skin is set, a new manager
 * is made and its pixmaps are loaded, in that order. Pixmaps are compared as images with the
 * skin's picture files, and a marker name stands for an empty pixmap.
 */
#include "Common/CFaceDetectPicManager.h"

#include "TestEnvironment.h"

#include <UICommonMdl/CommonFun.h>

#include <QDir>
#include <QtTest>

#include <memory>

using Orlenta::CFaceDetectPicManager;

namespace {

// Marks "no picture" in the data tables. It is not a skin picture name, so expectedImage can tell
// it from a name to be looked up.
const char kNoPicture[] = "-";

// The expected picture: a skin picture name, or kNoPicture for an empty pixmap.
QImage expectedImage(const QString& name, const QString& skin = QStringLiteral("DustyBlue"))
{
    if (name == kNoPicture)
        return QImage();
    const QString path = TestSupport::SkinFile(name + ".png", skin);
    const QImage image(path);
    // A missing file gives a null image, just as kNoPicture does; the warning tells the two cases
    // apart in the log.
    if (image.isNull())
        qWarning("missing test picture %s", qPrintable(path));
    // Images of different formats compare as unequal even when they look the same, so this side
    // and imageOf() both convert to ARGB32.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage imageOf(const QPixmap& pixmap)
{
    return pixmap.isNull() ? QImage() : pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_CFaceDetectPicManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_env = std::make_unique<TestSupport::TestEnvironment>(); }

    void init()
    {
        // The skin has to be set before the pixmaps are loaded, because they are taken from the
        // skin that is current at that moment.
        UICommonMdl::CommonFun::SetCurrentSkin(QStringLiteral("DustyBlue"));
        // A new manager for each test and each data row: the feature codes it was given stay in it
        // and would leak into the next row.
        m_pics.reset(new CFaceDetectPicManager);
        m_pics->LoadAttributePixmaps();
    }

    void cleanup() { m_pics.reset(); }

    void iconNames_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("icon");
        // The index is the feature code. Codes 0 and 15 have no icon, and two icons serve two
        // codes each: laughter for 9 and 11, glass-yes for 1 and 14.
        const char* const features[] = {"",         "glass-yes", "smile",     "anger",
                                        "sadness",  "disgust",   "fear",      "surprise",
                                        "normal",   "laughter",  "glass-no",  "laughter",
                                        "confused", "scream",    "glass-yes", ""};
        for (int code = 0; code < 16; ++code)
            QTest::addRow("feature %d", code) << "feature" << code << features[code];
        QTest::newRow("sex 0") << "sex" << 0 << "defaultFace";
        QTest::newRow("sex 1") << "sex" << 1 << "male";
        QTest::newRow("sex 2") << "sex" << 2 << "female";
        // A code past the end of a table gives an empty name, not the default face. The rows for
        // race -1 and beard 4 check the same.
        QTest::newRow("sex 3") << "sex" << 3 << "";
        QTest::newRow("race 1") << "race" << 1 << "defaultFace";
        QTest::newRow("race 2") << "race" << 2 << "race-yellow";
        QTest::newRow("race 3") << "race" << 3 << "race-black3";
        QTest::newRow("race 4") << "race" << 4 << "race-white";
        QTest::newRow("race -1") << "race" << -1 << "";
        QTest::newRow("mask 0") << "mask" << 0 << "defaultFace";
        QTest::newRow("mask 2") << "mask" << 2 << "mask-no";
        QTest::newRow("mask 3") << "mask" << 3 << "mask-yes";
        QTest::newRow("beard 1") << "beard" << 1 << "defaultFace";
        QTest::newRow("beard 2") << "beard" << 2 << "beard-no";
        QTest::newRow("beard 3") << "beard" << 3 << "beard-yes";
        QTest::newRow("beard 4") << "beard" << 4 << "";
    }

    void iconNames()
    {
        QFETCH(QString, table);
        QFETCH(int, code);
        QFETCH(QString, icon);
        QString actual;
        // The name functions are static and need no loaded pictures. A table name that matches
        // none of the first four goes to the beard table.
        if (table == "feature")
            actual = CFaceDetectPicManager::FeatureIconName(code);
        else if (table == "sex")
            actual = CFaceDetectPicManager::SexIconName(code);
        else if (table == "race")
            actual = CFaceDetectPicManager::RaceIconName(code);
        else if (table == "mask")
            actual = CFaceDetectPicManager::MaskIconName(code);
        else
            actual = CFaceDetectPicManager::BeardIconName(code);
        QCOMPARE(actual, icon);
    }

    // Every icon the tables name is a shipped skin picture.
    void iconsShipped()
    {
        // Added by hand, since none of the code tables gives this name although GetGlassPixmap
        // uses the picture.
        QStringList names{QStringLiteral("glass")};
        for (int code = 0; code < 15; ++code)
            names << CFaceDetectPicManager::FeatureIconName(code)
                  << CFaceDetectPicManager::SexIconName(code)
                  << CFaceDetectPicManager::RaceIconName(code)
                  << CFaceDetectPicManager::MaskIconName(code)
                  << CFaceDetectPicManager::BeardIconName(code);
        // Codes without an icon give empty names, which have no file to look for.
        names.removeAll(QString());
        for (const QString& name : qAsConst(names))
            QVERIFY2(!QImage(TestSupport::SkinFile(name + ".png")).isNull(), qPrintable(name));
    }

    void getters_data()
    {
        QTest::addColumn<QString>("getter");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("picture");
        // The getter does not simply follow the name table: code 1 is named glass-yes there but
        // has no expression pixmap, whereas codes 10 and 14 do have one.
        QTest::newRow("expression 1 (glasses)") << "expression" << 1 << kNoPicture;
        QTest::newRow("expression 2") << "expression" << 2 << "smile";
        QTest::newRow("expression 10 (glasses)") << "expression" << 10 << "glass-no";
        QTest::newRow("expression 11") << "expression" << 11 << "laughter";
        QTest::newRow("expression 14") << "expression" << 14 << "glass-yes";
        QTest::newRow("expression 15") << "expression" << 15 << kNoPicture;
        QTest::newRow("expression 0") << "expression" << 0 << kNoPicture;
        QTest::newRow("sex 0") << "sex" << 0 << "defaultFace";
        QTest::newRow("sex 2") << "sex" << 2 << "female";
        QTest::newRow("sex 3") << "sex" << 3 << kNoPicture;
        QTest::newRow("sex -1") << "sex" << -1 << kNoPicture;
        QTest::newRow("race 3") << "race" << 3 << "race-black3";
        QTest::newRow("race 5") << "race" << 5 << kNoPicture;
        QTest::newRow("mask 1") << "mask" << 1 << "defaultFace";
        QTest::newRow("mask 3") << "mask" << 3 << "mask-yes";
        QTest::newRow("mask -2") << "mask" << -2 << kNoPicture;
        QTest::newRow("beard 2") << "beard" << 2 << "beard-no";
        QTest::newRow("beard 4") << "beard" << 4 << kNoPicture;
        // The code column is an int, so 1 and 0 stand for true and false here.
        QTest::newRow("glass true") << "glass" << 1 << "glass";
        QTest::newRow("glass false") << "glass" << 0 << kNoPicture;
    }

    void getters()
    {
        QFETCH(QString, getter);
        QFETCH(int, code);
        QFETCH(QString, picture);
        QPixmap actual;
        if (getter == "expression")
            actual = m_pics->GetExpressionPixmap(code);
        else if (getter == "sex")
            actual = m_pics->GetSexPixmap(code);
        else if (getter == "race")
            actual = m_pics->GetRacePixmap(code);
        else if (getter == "mask")
            actual = m_pics->GetMaskPixmap(code);
        else if (getter == "beard")
            actual = m_pics->GetBeardPixmap(code);
        else
            actual = m_pics->GetGlassPixmap(code != 0);
        // Two null images compare as equal, which is how the rows without a picture pass.
        QCOMPARE(imageOf(actual), expectedImage(picture));
    }

    void featureCodes_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("glasses");
        // The text is split at the plus signs, and a leading plus and zeros do no harm: 05 sets
        // the expression to disgust and 10 the glasses to glass-no.
        QTest::newRow("two codes") << QStringList{"+05+10"} << "disgust"
                                   << "glass-no";
        QTest::newRow("one code") << QStringList{"05"} << "disgust" << kNoPicture;
        // Before any code is taken the expression is the default face, while the glasses have no
        // picture at all.
        QTest::newRow("empty") << QStringList{""} << "defaultFace" << kNoPicture;
        QTest::newRow("capture search") << QStringList{"8+10"} << "normal"
                                        << "glass-no";
        // Here 01 counts as glasses and 03 as the expression, so the order of the two kinds in the
        // text does not matter.
        QTest::newRow("code 1") << QStringList{"+01+03"} << "anger"
                                << "glass-yes";
        QTest::newRow("sunglasses") << QStringList{"14"} << "defaultFace"
                                    << "glass-yes";
        // Within a kind the last code wins: 02 gives smile and 09 replaces it with laughter; 10
        // gives glass-no and 01 replaces it with glass-yes.
        QTest::newRow("later replaces") << QStringList{"+02+09+10+01"} << "laughter"
                                        << "glass-yes";
        // 15, 0, -3 and 99 are passed over one by one, leaving both kinds as they were at the
        // start.
        QTest::newRow("out of range") << QStringList{"+15+00+-3+99"} << "defaultFace" << kNoPicture;
        QTest::newRow("not numbers") << QStringList{"abc+x"} << "defaultFace" << kNoPicture;
        // The second text names an expression only, so anger replaces disgust and the glasses from
        // the first text stay.
        QTest::newRow("kind kept from earlier call") << QStringList{"+05+10", "03"} << "anger"
                                                     << "glass-no";
        QTest::newRow("empty keeps both") << QStringList{"+07+01", ""} << "surprise"
                                          << "glass-yes";
    }

    void featureCodes()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, expression);
        QFETCH(QString, glasses);
        // The texts of a row go to the same manager one after another, so a row can show what is
        // kept between calls.
        for (const QString& text : qAsConst(texts))
            m_pics->SetFeatureCodes(text);
        QCOMPARE(imageOf(m_pics->GetCurrentExpressionPixmap()), expectedImage(expression));
        QCOMPARE(imageOf(m_pics->GetCurrentGlassesPixmap()), expectedImage(glasses));
    }

    // Icons come from the host's current skin; the default face always from DustyBlue.
    void currentSkin()
    {
        const QString folder = TestSupport::SkinFile(QString(), "Night");
        QVERIFY(QDir().mkpath(folder));
        // Plain colours in two shapes, so that neither can be mistaken for the other or for a
        // picture of the usual skin.
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(folder + "smile.png"));
        QImage blue(16, 8, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(folder + "glass.png"));

        UICommonMdl::CommonFun::SetCurrentSkin(QStringLiteral("Night"));
        CFaceDetectPicManager pics;
        pics.LoadAttributePixmaps();
        // Set back before the getters are called. The pictures must therefore come from what was
        // loaded, not from the skin that is current when they are asked for.
        UICommonMdl::CommonFun::SetCurrentSkin(QStringLiteral("DustyBlue"));

        QCOMPARE(imageOf(pics.GetExpressionPixmap(2)), red);
        QCOMPARE(imageOf(pics.GetGlassPixmap(true)), blue);
        // No such picture was written to the Night folder, and the manager does not fall back to
        // DustyBlue for it.
        QVERIFY(pics.GetSexPixmap(1).isNull());
        QCOMPARE(imageOf(pics.GetCurrentExpressionPixmap()), expectedImage("defaultFace"));
        // Once a code is taken, the current expression leaves the default face and comes from the
        // Night pictures.
        pics.SetFeatureCodes(QStringLiteral("02"));
        QCOMPARE(imageOf(pics.GetCurrentExpressionPixmap()), red);
    }

private:
    // Declared before the manager, so it is destroyed after it.
    std::unique_ptr<TestSupport::TestEnvironment> m_env;
    std::unique_ptr<CFaceDetectPicManager> m_pics;
};

QTEST_MAIN(tst_CFaceDetectPicManager)
#include "tst_CFaceDetectPicManager.moc"
