/*
 * Holds the name of the current skin for the whole process, builds paths to skin files, and cuts
 * strings to a byte budget. The skin name lives in a function-local static and is read and written
 * under one mutex. The two-argument path helper takes the current skin and passes it to the
 * three-argument one. Both cutters walk the text and stop before the first character that would
 * exceed the budget.
 */
#include <UICommonMdl/CommonFun.h>

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextCodec>

namespace UICommonMdl {
namespace {

QMutex& skinMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& currentSkin()
{
    static QString skin = QStringLiteral("DustyBlue");
    return skin;
}

} // namespace

QString CommonFun::GetCurrnetSkin()
{
    // The returned copy is made while the lock is still held, so a concurrent SetCurrentSkin
    // cannot change it midway.
    QMutexLocker lock(&skinMutex());
    return currentSkin();
}

void CommonFun::SetCurrentSkin(const QString& skin)
{
    QMutexLocker lock(&skinMutex());
    // An empty name selects the default again, so the skin folder in a path is never blank.
    currentSkin() = skin.isEmpty() ? QStringLiteral("DustyBlue") : skin;
}

QString CommonFun::GetSkinPath(const QString& subFolder, const QString& fileName)
{
    return GetSkinPath(GetCurrnetSkin(), subFolder, fileName);
}

// Skin "DustyBlue", folder "Common" and file "a.qss" give "./Skin/DustyBlue/Common/a.qss"; an
// empty folder drops that level. The path is relative to the working directory.
QString CommonFun::GetSkinPath(const QString& skin, const QString& subFolder,
                               const QString& fileName)
{
    QString path = QStringLiteral("./Skin/") + skin;
    if (!subFolder.isEmpty())
        path += QLatin1Char('/') + subFolder;
    return path + QLatin1Char('/') + fileName;
}

QString CommonFun::GetLocal8BitValidByteLenString(const QString& text, int maxBytes)
{
    // The budget counts GBK bytes, or bytes of the local encoding when Qt has no GBK codec. With a
    // budget of 2, an ASCII letter followed by a Chinese character (1 + 2 bytes) keeps just the
    // letter.
    QTextCodec* codec = QTextCodec::codecForName("GBK");
    int bytes = 0;
    int end = 0;
    while (end < text.size()) {
        const int width = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(end, width);
        bytes += codec ? codec->fromUnicode(character).size() : character.toLocal8Bit().size();
        if (bytes > maxBytes)
            break;
        end += width;
    }
    return text.left(end);
}

QString CommonFun::GetUtf8ValidByteLenString(const QString& text, int maxBytes)
{
    int bytes = 0;
    int end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        const int width = pair ? 2 : 1;
        const ushort unit = text.at(end).unicode();
        // Sizes follow the UTF-8 ranges, so nothing is encoded: for "aé€" and a budget of 5 the
        // sum runs 1, 3, 6, and "aé" is returned.
        bytes += pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (bytes > maxBytes)
            break;
        end += width;
    }
    return text.left(end);
}

} // namespace UICommonMdl
