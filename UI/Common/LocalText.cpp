#include "Common/LocalText.h"

#include <QTextCodec>

namespace Orlenta {
namespace {

QTextCodec* gbk()
{
    static QTextCodec* codec = QTextCodec::codecForName("GBK");
    return codec;
}

} // namespace

// One encoder per thread: making a converter is far dearer than a conversion, and the intake
// converts on several platform threads at once. An encoder carries only a cut surrogate pair over
// to its next call, so a text ending in half a pair takes a fresh converter.
QByteArray ToLocal8Bit(const QString& text)
{
    if (!gbk())
        return text.toUtf8();
    if (!text.isEmpty() && text.back().isHighSurrogate())
        return gbk()->fromUnicode(text);
    thread_local QTextEncoder encoder(gbk(), QTextCodec::IgnoreHeader);
    return encoder.fromUnicode(text);
}

// Decoding stays stateless: a decoder would carry a cut multi-byte sequence into the next text.
QString FromLocal8Bit(const QByteArray& bytes)
{
    return gbk() ? gbk()->toUnicode(bytes) : QString::fromUtf8(bytes);
}

QString FromLocal8Bit(const char* bytes, int size)
{
    if (!bytes)
        return QString();
    return FromLocal8Bit(size < 0 ? QByteArray(bytes) : QByteArray(bytes, size));
}

QByteArray ToLocal8BitLimited(const QString& text, int maxBytes)
{
    QByteArray out;
    for (int i = 0; i < text.size();) {
        const int len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray piece = ToLocal8Bit(text.mid(i, len));
        if (out.size() + piece.size() > maxBytes)
            break;
        out += piece;
        i += len;
    }
    return out;
}

} // namespace Orlenta
