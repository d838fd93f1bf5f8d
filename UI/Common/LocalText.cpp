#include "LocalText.h"

#include <QTextCodec>

namespace Orlenta {
namespace {

QTextCodec* gbk()
{
    static QTextCodec* codec = QTextCodec::codecForName("GBK");
    return codec;
}

} // namespace

QByteArray ToLocal8Bit(const QString& text)
{
    return gbk() ? gbk()->fromUnicode(text) : text.toUtf8();
}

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
