#include "Common/LocalText.h"

#include <QTextCodec>

namespace Orlenta {
namespace {

QTextCodec* gbk()
{
    static QTextCodec* codec = QTextCodec::codecForName("GBK");
    return codec;
}

// One encoder per thread: making a converter is far dearer than a conversion, and the intake
// converts on several platform threads at once. An encoder carries only a cut surrogate pair over
// to its next call, so a text ending in half a pair takes a fresh converter. Answers false when
// GBK lacks one of the text's characters.
bool toGbk(const QString& text, QByteArray* out)
{
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        *out = gbk()->fromUnicode(text);
    } else {
        thread_local QTextEncoder encoder(gbk(), QTextCodec::IgnoreHeader);
        *out = encoder.fromUnicode(text);
    }
    // A lacking character becomes "?"; no two-byte GBK character holds that byte (trail bytes
    // start at 0x40), so more "?" than the text had tells.
    return out->count('?') == text.count(QLatin1Char('?'));
}

} // namespace

QByteArray ToLocal8Bit(const QString& text)
{
    QByteArray out;
    if (!gbk() || !toGbk(text, &out))
        return text.toUtf8();
    return out;
}

std::string ToLocal8BitString(const QString& text)
{
    return ToLocal8Bit(text).toStdString();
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
    // A text that GBK cannot hold is cut in its UTF-8 form, as ToLocal8Bit gives it.
    QByteArray whole;
    const bool utf8 = !gbk() || !toGbk(text, &whole);
    QByteArray out;
    for (int i = 0; i < text.size();) {
        const int len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray piece = utf8 ? text.mid(i, len).toUtf8() : ToLocal8Bit(text.mid(i, len));
        if (out.size() + piece.size() > maxBytes)
            break;
        out += piece;
        i += len;
    }
    return out;
}

} // namespace Orlenta
